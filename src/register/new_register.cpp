/*
 * Builds an empty register in the ledger and writes it to the register file. lay_out_new_register
 * sets the header's limits and counts, allocates the tables, blanks them, names the reserved
 * entries, writes the empty areas, recomputes the totals and writes the tables. The order matters:
 * blanking would wipe names set earlier, and the tables go out after the totals so that they carry
 * them. blank_account and blank_category also work alone on an allocated ledger.
 */
#include "register/new_register.h"

#include "register/header_io.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "values/today.h"
#include "values/types.h"

namespace velkor {

namespace {

void set_up_reserved_entries() {
    const RegisterHeader& h = ledger().header;
    Account& cash = ledger().accounts[account_at(h.accounts_used)];
    cash.name = kCashAccountName;
    cash.defined = true;
    cash.auto_confirm = true;
    cash.cash_flow = false;

    Category& income_misc = ledger().incomes[income_at(h.income_used)];
    income_misc.name = kIncomeMiscName;
    income_misc.defined = true;

    struct Reserved {
        int position;
        const char* name;
        bool cash_flow;
    };
    // The reserved expenses take the last three positions: 28, 29 and 30 when 30 are used.
    // last_allowed in name_lookup.cpp counts on three here and on one for accounts and incomes, so
    // the two must change together.
    const Reserved expenses[] = {{h.expense_used - 2, kExpenseMiscName, true},
                                 {h.expense_used - 1, kCashCategoryName, false},
                                 {h.expense_used, kCashNetName, true}};
    for (const Reserved& r : expenses) {
        Category& c = ledger().expenses[expense_at(r.position)];
        c.name = r.name;
        c.defined = true;
        c.cash_flow = r.cash_flow;
    }
}

bool write_empty_register_areas() {
    bool ok = write_header();
    MonthIndex empty;
    // The call stands before "&& ok" so that one failed write does not keep the remaining slots
    // from being written; the failure still shows in the result.
    for (int slot = 0; slot < kSlotCount; ++slot)
        ok = write_month_index(slot, empty) && ok;
    ok = write_blank_std_sets() && ok;
    ok = write_sibling_area() && ok;
    // Without a payee list in memory this area is skipped, which does not count as a failure.
    if (FrequentPayeeList* payees = ledger().payees.get()) {
        payees->count = 0;
        payees->replace_position = 199;
        payees->entries.fill(FrequentPayee{});
        payees->changed.fill(true);
        ok = write_payees() && ok;
    }
    return ok;
}

}  // namespace

bool write_blank_std_sets() {
    StdSet blank_set;
    blank_set.changed = true;
    bool ok = true;
    for (int s = 1; s <= kStdSetCount; ++s)
        ok = write_std_set(s, blank_set) && ok;
    return ok;
}

void blank_account(int position) {
    int k = account_at(position);
    Account& a = ledger().accounts[k];
    // Assigning a fresh Account would also wipe the order map, which belongs to the mapping of
    // positions and not to the contents, so it is saved and put back.
    const std::int16_t order_map = a.order_map;
    a = Account{};
    a.order_map = order_map;
    a.reverse_map = static_cast<std::int16_t>(position);
    a.changed = true;
    const DayDate today = date_today();
    a.latest_unconfirmed = today;
    a.earliest_unconfirmed = today;
    a.confirmed_date = today;
}

void blank_category(Side side, int position) {
    int k = category_at(side, position);
    Category& c = categories(side)[k];
    const std::int16_t order_map = c.order_map;
    c = Category{};
    c.order_map = order_map;
    c.reverse_map = static_cast<std::int16_t>(position);
    c.changed = true;
    // Cash flow is on by default here, which is why set_up_reserved_entries has to turn it off for
    // kCashCategoryName, while the miscellaneous income entry simply keeps it.
    c.cash_flow = true;
}

bool lay_out_new_register(const RegisterLimits& limits, int year, int fiscal_offset) {
    Ledger& l = ledger();
    l.header = RegisterHeader{};
    l.header.limits = limits;
    l.header.accounts_used = static_cast<std::int16_t>(limits.account_slots);
    l.header.income_used = static_cast<std::int16_t>(limits.income_slots);
    l.header.expense_used = static_cast<std::int16_t>(limits.expense_slots);
    if (!ledger_allocate(limits)) return false;
    ledger_allocate_payees();

    // The order map is set before blank_account, which finds its record by position and preserves
    // the map it meets. Position 3 thus starts with order map 3.
    for (int p = 1; p <= limits.account_slots; ++p) {
        l.accounts[p].order_map = static_cast<std::int16_t>(p);
        blank_account(p);
    }
    for (Side side : {Side::Income, Side::Expense}) {
        std::vector<Category>& table = categories(side);
        // Starts at 1 because entry 0 is the TOTAL entry, not a user position.
        for (std::size_t p = 1; p < table.size(); ++p) {
            table[p].order_map = static_cast<std::int16_t>(p);
            blank_category(side, static_cast<int>(p));
        }
    }
    name_total_entries();
    set_up_reserved_entries();
    l.header.fiscal_offset = static_cast<std::int16_t>(fiscal_offset);
    l.header.fiscal_year = static_cast<std::int16_t>(year);
    l.header.carried = {0, 100};
    l.header.record_count = 0;

    bool ok = write_empty_register_areas();
    recompute_totals(all_months());
    ok = write_tables() && ok;
    l.header_changed = false;
    // False can also mean that a write failed; the ledger in memory is laid out even then.
    return ok;
}

}  // namespace velkor
