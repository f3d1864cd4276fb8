#pragma once

#include <functional>

#include "queries/cash_flow_grid.h"
#include "queries/report_output.h"

namespace velkor {

// The printed cash-flow summary of the amounts a report state chooses
// (report_period.h). When accounts are defined, `accounts_too` is asked, once the
// incomes are out, whether the accounts' "cash-flow" follows.
using AccountsToo = std::function<bool()>;

// The grid of fiscal months `first_month` to `last_month` (or the quarters)
// with a year-to-date column: expenses, incomes, the cash-flow line, then
// the accounts when wanted. The state's months become the grid's, and the
// totals are recomputed over them.
void print_cash_flow_grid(ReportState& state, const GridLayout& layout, int first_month,
                          int last_month, const AccountsToo& accounts_too, ReportOutput& out);

// The comparison of actual against budget over the chosen period, one item
// a row: expenses, incomes, then the accounts when wanted.
void print_cash_flow_comparison(const ReportState& state, const AccountsToo& accounts_too,
                                ReportOutput& out);

}  // namespace velkor
