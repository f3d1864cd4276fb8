#pragma once

#include <string>

#include "reports/budget_item.h"

namespace velkor {

// The lines of the budget grid: 1 "All months:", 2 to 13 the months, 14 the
// year's totals. Each is 78 columns.
constexpr int kBudgetAllMonthsLine = 1;
constexpr int kBudgetTotalsLine = 14;
constexpr int kBudgetCellColumn = 15;
constexpr int kBudgetCellWidth = 10;

// The month slot of a month line: the months run in the order of the fiscal
// year, so a year that starts in July shows July first.
int budget_line_slot(int line);

std::string budget_heading(BudgetKind kind, int number);  // number 1 or 2
std::string budget_line_text(const BudgetItem& item, int line);

}  // namespace velkor
