#pragma once

#include "reports/budget_item.h"

namespace velkor {

// Sets the monthly budgets of one item at a time; item 0 lets the user pick
// one first. The changed records are written when it returns, and the screen
// is cleared.
void budget_editor(BudgetKind kind, int item);

// "View/Edit Budget": the editor with the pick screen first.
void view_edit_budget();

}  // namespace velkor
