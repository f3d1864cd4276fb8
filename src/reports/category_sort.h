#pragma once

#include "queries/report_period.h"

namespace velkor {

// The order in which the category reports list the categories. Sorting
// rearranges only the report order kept for the run, never the user's order
// stored in the register; "Original order" brings the user's order back.

// Whether the report order is sorted now, and the answer that the next
// question offers first (1 to 4).
struct SortState {
    int last_answer = 2;  // "Descending order"
    bool sorted = false;
};
SortState& sort_state();

// Both report orders by the categories' totals over the flagged months,
// largest first (smallest first when `ascending`): actual, budget, or the
// amount under budget for Difference. Undefined categories go last.
void sort_by_amount(AmountKind kind, bool ascending);
// Both report orders by name, letter case ignored; undefined ones last.
void sort_by_name();

// "Sort categories how?": by amount (asking which amounts and period), by
// name, or back to the original order. The answer is remembered.
void sort_categories_command();

}  // namespace velkor
