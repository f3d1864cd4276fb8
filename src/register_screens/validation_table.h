#pragma once

namespace velkor {

// The table validation fills in as it goes: one row per month slot in fiscal
// order, with the number of transactions and comments found in it, and a row
// of totals.
void draw_validation_table();
// The counts of the month at fiscal position `position` (0 to 14).
void show_month_counts(int position, int transactions, int comments);
void show_validation_totals(int transactions, int comments);

}  // namespace velkor
