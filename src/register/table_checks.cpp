/*
 * Empties the running figures of the three ledger tables, checks their user order and puts
 * reserved entries back. clear_and_check_tables takes accounts, expenses and incomes in turn: it
 * clears the records, then has check_table compare the order maps and look up the reserved places,
 * with findings going to report_internal_error. restore_reserved_entries walks the same places and
 * writes to them. Both work on the shared ledger and take the reserved positions from its header,
 * so header and tables must be loaded first.
 */
#include "register/table_checks.h"

#include <cstdio>
#include <string>
#include <vector>

#include "context/messages.h"
#include "register/ledger.h"
#include "values/text.h"

namespace velkor {

namespace {

// The words of one table's order reports.
struct OrderTexts {
    const char* range;      // "Account user index out of range"
    const char* mismatch;   // "Accounts error"
    const char* duplicate;  // "account"
};

// A reserved entry: where it stands in its list and what is said when it is
// missing from there.
struct ReservedPlace {
    // A position in the user order, not an index into the table; an EntryAt function turns it into
    // one.
    int position;
    const char* name;
    const char* misplaced;
    const char* undefined;
};

void report_order_fault(const char* what, int k, int u, const std::string& name, int max,
                        int used) {
    // snprintf cuts a longer report at 199 characters, so a long name cannot overrun the buffer.
    char text[200];
    std::snprintf(text, sizeof text, "%s: act = %d; user = %d; name = %s; max = %d;  num = %d",
                  what, k, u, name.c_str(), max, used);
    report_internal_error(text);
}

// The order map and the reverse map of a table are each other's inverse, and
// no two slots claim one user position.
template <typename Record>
void check_order(const std::vector<Record>& table, int used, const OrderTexts& texts) {
    const int max = static_cast<int>(table.size()) - 1;
    std::vector<bool> taken(table.size(), false);
    for (int k = 1; k <= max; ++k) {
        // If record 3 has reverse_map 5, the order_map of record 5 must be 3.
        const int u = table[k].reverse_map;
        // Position 0 is the TOTAL entry's: its order map, 0, fails the test below.
        if (u < 0 || u > max) {
            report_order_fault(texts.range, k, u, table[k].name, max, used);
            // Here u is no valid index, so the tests below, which use it on table and taken, must
            // be skipped.
            continue;
        }
        if (table[u].order_map != k)
            report_order_fault(texts.mismatch, k, u, table[k].name, max, used);
        // If records 3 and 4 both claim position 5, record 4 is caught here. The order_map of
        // record 5 holds one value, so at least one of the two is reported as a mismatch as well.
        if (taken[u]) {
            char text[80];
            std::snprintf(text, sizeof text, "More than one %s has a user index of %d",
                          texts.duplicate, k);
            report_internal_error(text);
        }
        taken[u] = true;
    }
}

// The internal index at a user position of one table.
using EntryAt = int (*)(int position);

// Names are compared without regard to case. The two tests are independent, so one entry can bring
// two reports.
template <typename Record>
void check_reserved(const std::vector<Record>& table, EntryAt at, const ReservedPlace& place) {
    const int k = at(place.position);
    if (to_upper(table[k].name) != to_upper(place.name)) report_internal_error(place.misplaced);
    if (!table[k].defined) report_internal_error(place.undefined);
}

// Nothing is moved: whichever record the order map gives for the position is renamed and marked
// defined. The changed flag is not set here.
template <typename Record>
void restore_reserved(std::vector<Record>& table, EntryAt at, const ReservedPlace& place) {
    const int k = at(place.position);
    if (k == 0) return;  // the order map points nowhere; reported above
    table[k].name = place.name;
    table[k].defined = true;
}

std::vector<ReservedPlace> account_places() {
    return {{ledger().header.accounts_used, kCashAccountName,
             "CASH account is not where it should be.", "Cash account not defined."}};
}

// The reserved expenses take the last three used positions: with expense_used 20, kExpenseMiscName
// stands at 18, kCashCategoryName at 19 and kCashNetName at 20.
std::vector<ReservedPlace> expense_places() {
    const int used = ledger().header.expense_used;
    return {{used - 1, kCashCategoryName, "Cash...... not where is should be.",
             "CASH...... not defined."},
            {used, kCashNetName, "Cash(Net) not where it should be.", "Cash(Net) not defined."},
            {used - 2, kExpenseMiscName, "Expen Misc not where it should be.",
             "Expen Misc not defined."}};
}

std::vector<ReservedPlace> income_places() {
    return {{ledger().header.income_used, kIncomeMiscName, "Incom Misc not where is should be.",
             "Incom Misc not defined."}};
}

}  // namespace

void clear_account(Account& account) {
    // Covers the thirteen amounts from kActualBase to kActualBase + 12; other elements of the
    // array keep their values.
    for (int m = 0; m <= 12; ++m)
        account.amounts[kActualBase + m] = 0;
    account.unconfirmed_deposit_count = 0;
    account.unconfirmed_deposit_sum = 0;
    account.unconfirmed_payment_count = 0;
    account.unconfirmed_payment_sum = 0;
    account.posted_count = 0;
    // confirmed_date is left alone on purpose of its users: settle_unconfirmed_dates clears copies
    // with this method and then writes their confirmed_date back to the ledger.
    account.earliest_unconfirmed = kNoUnconfirmedDay;
    account.latest_unconfirmed = 0;
    account.recent.fill(0);
    account.changed = true;
}

namespace {

void clear_category(Category& category) {
    for (int m = 0; m <= 12; ++m)
        category.amounts[kActualBase + m] = 0;
    category.posted_count = 0;
    category.changed = true;
}

template <typename Record>
void check_table(const std::vector<Record>& table, int used, const OrderTexts& texts, EntryAt at,
                 const std::vector<ReservedPlace>& places) {
    // Reports do not stop the run: the reserved places are looked up even when the order maps were
    // found at fault.
    check_order(table, used, texts);
    for (const ReservedPlace& place : places)
        check_reserved(table, at, place);
}

}  // namespace

void clear_and_check_tables() {
    Ledger& l = ledger();
    // Record 0 is cleared too, although check_order starts its walk at record 1.
    for (Account& account : l.accounts)
        clear_account(account);
    check_table(l.accounts, l.header.accounts_used,
                {"Account user index out of range", "Accounts error", "account"}, account_at,
                account_places());
    for (Category& category : l.expenses)
        clear_category(category);
    check_table(l.expenses, l.header.expense_used,
                {"Expense user index out of range", "Expense error", "expense"}, expense_at,
                expense_places());
    for (Category& category : l.incomes)
        clear_category(category);
    check_table(l.incomes, l.header.income_used,
                {"Income user index out of range", "Income error", "income"}, income_at,
                income_places());
}

void restore_reserved_entries() {
    Ledger& l = ledger();
    for (const ReservedPlace& place : account_places())
        restore_reserved(l.accounts, account_at, place);
    for (const ReservedPlace& place : income_places())
        restore_reserved(l.incomes, income_at, place);
    for (const ReservedPlace& place : expense_places())
        restore_reserved(l.expenses, expense_at, place);
}

}  // namespace velkor
