/*
 * Feeds pick lists from the ledger in memory. One shared source bundles three functions:
 * table_entries collects the defined entries of a table, look_up_number turns typed text into a
 * user position, and account_balance is passed on as it stands. A row carries the user position
 * and the record index side by side, because the two may differ.
 */
#include "setup/ledger_pick_source.h"

#include "register/ledger.h"
#include "register/name_lookup.h"

namespace velkor {

namespace {

// Gives an empty list until a register has been read. Any kind other than Accounts and Incomes is
// counted and read as expenses.
std::vector<PickEntry> table_entries(PickKind table) {
    std::vector<PickEntry> entries;
    const Ledger& book = ledger();
    if (!book.register_read) return entries;
    int used = table == PickKind::Accounts  ? book.header.accounts_used
               : table == PickKind::Incomes ? book.header.income_used
                                            : book.header.expense_used;
    for (int position = 1; position <= used; ++position) {
        PickEntry entry;
        entry.table = table;
        entry.number = position;
        if (table == PickKind::Accounts) {
            entry.index = account_at(position);
            // Index 0 means no record stands at this position, so it is tested before the
            // subscript. A skipped entry leaves a gap in the numbers: with position 2 undefined,
            // the rows are numbered 1 and 3.
            if (entry.index == 0 || !book.accounts[entry.index].defined) continue;
            entry.name = book.accounts[entry.index].name;
        } else {
            Side side = table == PickKind::Incomes ? Side::Income : Side::Expense;
            entry.index = category_at(side, position);
            const std::vector<Category>& table_records = categories(side);
            if (entry.index == 0 || !table_records[entry.index].defined) continue;
            entry.name = table_records[entry.index].name;
        }
        entries.push_back(entry);
    }
    return entries;
}

// The user position the lookup finds in one table, or 0: every entry
// allowed, nobody asked, nothing offered.
int look_up_number(PickKind table, std::string_view text) {
    switch (table) {
        case PickKind::Accounts:
            return find_entry(NameTable::Accounts, text, LookupContext::All);
        case PickKind::Expenses:
            return find_entry(NameTable::Expenses, text, LookupContext::All);
        case PickKind::Incomes:
            return find_entry(NameTable::Incomes, text, LookupContext::All);
        // These kinds name no single table to search, so they answer 0, as for text not found.
        case PickKind::All:
        case PickKind::Categories:
            break;
    }
    return 0;
}

}  // namespace

const PickSource& ledger_pick_source() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const PickSource source{table_entries, look_up_number, account_balance};
    return source;
}

}  // namespace velkor
