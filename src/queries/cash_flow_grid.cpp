/*
 * Builds the text rows of the cash-flow grid as strings and leaves the printing to the caller. A
 * layout fixes the columns, figures_of sums a row's amounts from the report state into period
 * columns and a year-to-date column, and figures_row places them. Item rows, total rows and the
 * cash-flow line go through this same pair, so their figures line up under the headings.
 */
#include "queries/cash_flow_grid.h"

#include <array>

#include "queries/report_period.h"
#include "values/money.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/report_line.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kMonthsPerQuarter = 3;
constexpr int kMaxPeriods = 12;

// A row's figures: the period columns (from 1) and the year-to-date column.
struct GridFigures {
    // Index 0 stays unused so that a period number is its own index.
    std::array<MoneySum, kMaxPeriods + 1> periods{};
    MoneySum year_to_date = 0;
};

int period_column(const GridLayout& layout, int period) {
    return (period - 1) * layout.step + layout.first_amount;
}

// The fiscal positions that period column `period` covers.
int first_position(const GridLayout& layout, int first_month, int period) {
    // Quarters are counted from the start of the fiscal year whatever `first_month` is: period 2
    // begins at position 4 and covers 4 to 6. In a monthly grid starting at 7, period 3 is
    // position 9.
    return layout.quarterly ? kMonthsPerQuarter * (period - 1) + 1 : first_month + period - 1;
}
int months_in_period(const GridLayout& layout) { return layout.quarterly ? kMonthsPerQuarter : 1; }

GridFigures figures_of(const ReportState& state, const GridLayout& layout, ItemKind kind,
                       const MonthAmounts& amounts, int first_month) {
    GridFigures figures;
    for (int period = 1; period <= layout.periods; ++period) {
        const int from = first_position(layout, first_month, period);
        for (int position = from; position < from + months_in_period(layout); ++position)
            figures.periods[period] += item_amount(state, kind, amounts, fiscal_to_slot(position));
    }
    // Slot 0 stands for the year to date, so this figure is not a sum of the columns above.
    figures.year_to_date = item_amount(state, kind, amounts, 0);
    return figures;
}

std::string figures_row(const GridLayout& layout, const GridFigures& figures) {
    std::string row = spaces(layout.width);
    for (int period = 1; period <= layout.periods; ++period) {
        // A zero period is left blank, while the year-to-date figure is printed even when it is
        // zero.
        if (figures.periods[period] == 0) continue;
        overlay(row, period_column(layout, period),
                money_text(figures.periods[period], "######.##"));
    }
    overlay(row, layout.year_to_date, money_text(figures.year_to_date, "$$######.##"));
    return row;
}

std::string short_name(int position) {
    return std::string(kMonthShortNames[fiscal_to_slot(position)]);
}

}  // namespace

GridLayout quarterly_layout() { return {true, 77, 4, 12, 18, 6, 66}; }

// Narrow amounts start at columns 14, 23, 32, 41, 50 and 59, with the year to date at 69; a larger
// `step` or `periods` would run the last one into it.
GridLayout monthly_layout(bool wide) {
    if (wide) return {false, 132, 12, 9, 11, 1, 121};
    return {false, 80, 6, 9, 14, 3, 69};
}

std::string grid_column_line(const GridLayout& layout, int first_month) {
    std::string line = spaces(layout.width);
    for (int period = 1; period <= layout.periods; ++period) {
        const int from = first_position(layout, first_month, period);
        if (layout.quarterly) {
            overlay(line, period_column(layout, period),
                    short_name(from) + " - " + short_name(from + kMonthsPerQuarter - 1));
        } else {
            // Six columns in, a three-letter name ends above the last digit of the nine-column
            // amount.
            overlay(line, period_column(layout, period) + 6, short_name(from));
        }
    }
    overlay(line, layout.year_to_date + 3, "Yr-to-Dt");
    return line;
}

std::string grid_item_row(const ReportState& state, const GridLayout& layout, ItemKind kind,
                          int position, int first_month) {
    const ReportItem item = report_item(kind, position);
    if (!item.amounts) return spaces(layout.width);
    std::string row =
        figures_row(layout, figures_of(state, layout, kind, *item.amounts, first_month));
    overlay(row, layout.name, *item.name);
    // The star goes right after a ten-column name. In the wide monthly layout that is column 11,
    // where the first amount also begins, so the star gives way to a digit already there.
    const int after_name = layout.name + 10;
    if (position != 0 && !item.cash_flow && row[after_name - 1] == ' ')
        overlay(row, after_name, "*");
    return row;
}

std::string grid_rule_line(const GridLayout& layout) {
    std::string line = spaces(layout.width);
    for (int period = 1; period <= layout.periods; ++period)
        overlay(line, period_column(layout, period) + 1, std::string(8, '-'));
    overlay(line, layout.year_to_date + 1, std::string(10, '-'));
    return line;
}

std::string grid_cash_flow_line(const ReportState& state, const GridLayout& layout, int first_month,
                                bool with_accounts) {
    const GridFigures incomes = figures_of(state, layout, ItemKind::Incomes,
                                           *report_item(ItemKind::Incomes, 0).amounts, first_month);
    const GridFigures expenses =
        figures_of(state, layout, ItemKind::Expenses, *report_item(ItemKind::Expenses, 0).amounts,
                   first_month);
    // Stays all zero when accounts are not wanted, so one subtraction serves both cases: 3000 in,
    // 2200 out and 300 into accounts give 500, or 800 without accounts.
    GridFigures accounts;
    if (with_accounts)
        accounts = figures_of(state, layout, ItemKind::Accounts,
                              *report_item(ItemKind::Accounts, 0).amounts, first_month);
    GridFigures flow;
    for (int period = 1; period <= layout.periods; ++period)
        flow.periods[period] =
            incomes.periods[period] - expenses.periods[period] - accounts.periods[period];
    flow.year_to_date = incomes.year_to_date - expenses.year_to_date - accounts.year_to_date;
    std::string line = figures_row(layout, flow);
    overlay(line, layout.name, "Cash Flow ");
    return line;
}

}  // namespace velkor
