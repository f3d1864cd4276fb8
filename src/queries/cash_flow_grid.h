#pragma once

#include <string>

#include "queries/report_items.h"
#include "queries/report_period.h"

namespace velkor {

// The grid of the printed cash-flow summary: one column per month or per
// quarter of fiscal positions `first_month` onwards, and a year-to-date
// column. The amounts are those a report state (report_period.h) chooses,
// after the totals were recomputed over the grid's months.

struct GridLayout {
    bool quarterly = false;
    int width = 0;
    int periods = 0;  // period columns
    int step = 0;
    int first_amount = 0;
    int name = 0;
    int year_to_date = 0;
};

GridLayout quarterly_layout();
GridLayout monthly_layout(bool wide);

// "Jan - Mar" ... or "Jan" ... over the period columns, and "Yr-to-Dt".
std::string grid_column_line(const GridLayout& layout, int first_month);
// A defined item's row; `position` 0 gives the TOTAL row.
std::string grid_item_row(const ReportState& state, const GridLayout& layout, ItemKind kind,
                          int position, int first_month);
std::string grid_rule_line(const GridLayout& layout);
// Incomes less expenses, and less accounts too when `with_accounts`.
std::string grid_cash_flow_line(const ReportState& state, const GridLayout& layout, int first_month,
                                bool with_accounts);

}  // namespace velkor
