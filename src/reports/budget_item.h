#pragma once

#include <array>
#include <string>

#include "register/ledger.h"
#include "values/types.h"

namespace velkor {

// The item whose monthly budget is being set: one income or expense category
// or one account, with a working copy of its budgets and actuals and the
// budgets as they were when it was brought up.

enum class BudgetKind { Categories, Accounts };

// User indexes of categories: incomes 1 to 1000, expenses from 1001 on.
constexpr int kExpenseUserBase = 1000;

using MonthBudgets = std::array<MoneySum, 13>;  // element 0 unused

struct BudgetItem {
    BudgetKind kind = BudgetKind::Categories;
    int user_index = 0;  // 0: no item
    MonthBudgets working{};
    MoneySum budget_total = 0;
    MonthBudgets actual{};
    MoneySum actual_total = 0;
    MonthBudgets brought_up{};
    bool changed_at_bring_up = false;
};

// True when the user index names a defined item of the kind.
bool budget_item_exists(BudgetKind kind, int user_index);

// Copies the item's budgets and actuals and keeps the restore copy.
void bring_up(BudgetItem& item, BudgetKind kind, int user_index);

// " Income category: Name ", " Expense category: Name " or " Account: Name ".
std::string budget_title(const BudgetItem& item);
bool item_counts_in_cash_flow(const BudgetItem& item);

// Sets months `first` to `last` to `value`, in the ledger at once, with the
// TOTAL entry of the item's table following a cash-flow item. True when any
// month changed.
bool set_budget(BudgetItem& item, int first, int last, MoneySum value);

// Undoes the changes since bring-up and puts the changed flag back.
void restore_budget(BudgetItem& item);
bool budget_restorable(const BudgetItem& item);

// The item before or after the current one: incomes then expenses in user
// order, or accounts in display order, defined items only. 0 when none.
int budget_neighbour(const BudgetItem& item, int direction);

// The TOTAL budget of a table (accounts, incomes or expenses) for a month
// slot, or for the year at slot 0.
MoneySum total_budget(BudgetKind kind, Side side, int month);

}  // namespace velkor
