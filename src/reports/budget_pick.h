#pragma once

#include "reports/budget_item.h"

namespace velkor {

// The pick screen: a list of the categories (incomes and expenses) or of the
// accounts, with "Go", a button that switches to the other kind, "Define..."
// and "Quit". Answers the user index picked, 0 for none; `kind` becomes the
// kind picked from. The kind and the list position are remembered for the
// next pick.
int pick_budget_item(BudgetKind& kind);
BudgetKind remembered_budget_kind();

// Opens the categories editor (on the incomes when `current` is an income
// category, else on the expenses) or the accounts editor to define a new
// item; answers its user index, 0 when none was named.
int define_budget_item(BudgetKind kind, int current);

}  // namespace velkor
