#pragma once

#include <string>

#include "queries/report_items.h"
#include "values/types.h"

namespace velkor {

// The lines of the category reports: the comparison of actual against
// budget (one item a row, 59 columns) and the single-kind rows (two items a
// row), with their headings. They read the totals of the last recomputation.

constexpr int kComparisonWidth = 59;
constexpr int kSingleWidth = 58;
constexpr int kItemsPerSingleRow = 2;

// An amount as a share of a total in six characters: "(12.5)", "(-5.2)";
// "   -  " for a zero total or a share below 0.01 %.
std::string percent_text(MoneySum amount, MoneySum total);

std::string comparison_heading(ItemKind kind);
// The row of a report position; position 0 is the TOTALS row.
std::string comparison_row(ItemKind kind, int position);

// The heading of the single-kind rows of actual or budget amounts.
std::string single_heading(ItemKind kind, bool budget);
// Row r (from 1) shows the items of positions 2r - 1 and 2r.
std::string single_row(ItemKind kind, bool budget, int row);

}  // namespace velkor
