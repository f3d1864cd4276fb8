/*
 * Keeps a working copy of one item's monthly budgets while writing edits straight through to the
 * ledger. A user index is turned into a BudgetRecord of pointers into the ledger tables; bring_up
 * fills the copy from it, and set_budget and restore_budget change months through apply_delta,
 * which keeps copy, ledger and TOTAL entry in step. bring_up has to come first, since the deltas
 * and the restore rest on what it copied.
 */
#include "reports/budget_item.h"

#include "register/records.h"
#include "values/text.h"

namespace velkor {

namespace {

// The pieces of an account or category record the budget touches.
struct BudgetRecord {
    // The pointers lead into the ledger's vectors, so a record is looked up afresh for each
    // operation and must not outlive a resize of its table.
    MonthAmounts* amounts = nullptr;
    MonthAmounts* totals = nullptr;  // the TOTAL entry of its table
    bool* changed = nullptr;
    bool defined = false;
    bool cash_flow = false;
    const std::string* name = nullptr;
};

bool is_expense(int user_index) { return user_index > kExpenseUserBase; }

template <typename Entry>
BudgetRecord record_of(std::vector<Entry>& table, int index) {
    // Entry 0 holds the TOTAL, so index 0 is refused like one out of range. The null amounts of
    // the empty record tell bring_up, set_budget and restore_budget that there is no ledger data
    // to touch.
    if (index <= 0 || index >= static_cast<int>(table.size())) return {};
    Entry& entry = table[index];
    return {&entry.amounts, &table[0].amounts, &entry.changed,
            entry.defined,  entry.cash_flow,   &entry.name};
}

BudgetRecord budget_record(BudgetKind kind, int user_index) {
    if (kind == BudgetKind::Accounts) return record_of(ledger().accounts, account_at(user_index));
    // Expense 1001 becomes position 1 before the lookup; 1000 still counts as an income.
    if (is_expense(user_index))
        return record_of(ledger().expenses, expense_at(user_index - kExpenseUserBase));
    return record_of(ledger().incomes, income_at(user_index));
}

int table_size(BudgetKind kind, Side side) {
    if (kind == BudgetKind::Accounts) return static_cast<int>(ledger().accounts.size()) - 1;
    return static_cast<int>(categories(side).size()) - 1;
}

}  // namespace

bool budget_item_exists(BudgetKind kind, int user_index) {
    return budget_record(kind, user_index).defined;
}

void bring_up(BudgetItem& item, BudgetKind kind, int user_index) {
    item = BudgetItem{};
    item.kind = kind;
    item.user_index = user_index;
    const BudgetRecord record = budget_record(kind, user_index);
    if (!record.amounts) return;
    for (int month = 1; month <= 12; ++month) {
        item.working[month] = (*record.amounts)[kBudgetBase + month];
        item.actual[month] = (*record.amounts)[month];
        item.budget_total += item.working[month];
        item.actual_total += item.actual[month];
    }
    item.brought_up = item.working;
    item.changed_at_bring_up = *record.changed;
}

std::string budget_title(const BudgetItem& item) {
    const BudgetRecord record = budget_record(item.kind, item.user_index);
    const char* label = item.kind == BudgetKind::Accounts ? " Account: "
                        : is_expense(item.user_index)     ? " Expense category: "
                                                          : " Income category: ";
    return label + (record.name ? trim_right(*record.name) : std::string()) + " ";
}

bool item_counts_in_cash_flow(const BudgetItem& item) {
    return budget_record(item.kind, item.user_index).cash_flow;
}

namespace {

void apply_delta(BudgetItem& item, const BudgetRecord& record, int month, MoneySum value) {
    // Adding the difference lets the totals follow without summing the table again: going from 100
    // to 150 adds 50 to the ledger month, to budget_total and, for a cash-flow item, to the
    // TOTAL's month and year slots. It has to be taken before working is overwritten.
    const MoneySum delta = value - item.working[month];
    (*record.amounts)[kBudgetBase + month] += delta;
    *record.changed = true;
    item.working[month] = value;
    item.budget_total += delta;
    if (record.cash_flow) {
        (*record.totals)[kBudgetBase + month] += delta;
        (*record.totals)[kBudgetBase] += delta;
    }
}

}  // namespace

bool set_budget(BudgetItem& item, int first, int last, MoneySum value) {
    const BudgetRecord record = budget_record(item.kind, item.user_index);
    if (!record.amounts) return false;
    bool any = false;
    for (int month = first; month <= last; ++month) {
        // Months already at the value are skipped, so an edit that alters nothing leaves the
        // changed flag alone and answers false.
        if (item.working[month] == value) continue;
        apply_delta(item, record, month, value);
        any = true;
    }
    return any;
}

void restore_budget(BudgetItem& item) {
    const BudgetRecord record = budget_record(item.kind, item.user_index);
    if (!record.amounts) return;
    // Going through apply_delta takes the changes back out of the TOTAL entry too. That raises the
    // changed flag, so the flag is put back after the loop.
    for (int month = 1; month <= 12; ++month) {
        if (item.working[month] != item.brought_up[month])
            apply_delta(item, record, month, item.brought_up[month]);
    }
    *record.changed = item.changed_at_bring_up;
}

bool budget_restorable(const BudgetItem& item) { return item.working != item.brought_up; }

namespace {

// Steps through user positions of one table, skipping undefined entries;
// answers the user index found or 0.
int step_in_table(BudgetKind kind, Side side, int position, int direction) {
    const int base = side == Side::Expense && kind == BudgetKind::Categories ? kExpenseUserBase : 0;
    // The search starts one step beyond `position`, so 0 going up, or table_size + 1 going down,
    // covers the whole table.
    for (int at = position + direction; at >= 1 && at <= table_size(kind, side); at += direction) {
        if (budget_item_exists(kind, base + at)) return base + at;
    }
    return 0;
}

}  // namespace

int budget_neighbour(const BudgetItem& item, int direction) {
    if (item.kind == BudgetKind::Accounts)
        return step_in_table(item.kind, Side::Income, item.user_index, direction);
    if (is_expense(item.user_index)) {
        const int found =
            step_in_table(item.kind, Side::Expense, item.user_index - kExpenseUserBase, direction);
        // Going back from the first defined expense continues at the last defined income; going
        // forward past the last expense ends with 0.
        if (found || direction > 0) return found;
        return step_in_table(item.kind, Side::Income, table_size(item.kind, Side::Income) + 1, -1);
    }
    const int found = step_in_table(item.kind, Side::Income, item.user_index, direction);
    if (found || direction < 0) return found;
    return step_in_table(item.kind, Side::Expense, 0, 1);
}

MoneySum total_budget(BudgetKind kind, Side side, int month) {
    const MonthAmounts& totals =
        kind == BudgetKind::Accounts ? ledger().accounts[0].amounts : categories(side)[0].amounts;
    return totals[kBudgetBase + month];
}

}  // namespace velkor
