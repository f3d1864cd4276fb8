#pragma once

#include <string>

#include "queries/report_items.h"
#include "queries/report_period.h"

namespace velkor {

// The category summary's table of one kind for the period and amounts of a
// report state: actual or budget amounts two items a row with each item's
// share, or actual against budget one item a row.

// " Expenses for March  /  <today> ": the table's title.
std::string category_table_title(const ReportState& state, ItemKind kind);
std::string category_table_heading(const ReportState& state, ItemKind kind);
// The rows up to the last defined item.
int category_table_rows(const ReportState& state, ItemKind kind);
// Row `line`, from 1; for a comparison row 0 is the TOTALS row.
std::string category_table_line(const ReportState& state, ItemKind kind, int line);

}  // namespace velkor
