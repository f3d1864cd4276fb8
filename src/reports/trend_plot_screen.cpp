/*
 * Draws a twelve-month series in text characters, as a bar chart or as a table. The chart is built
 * in layers on a cleared screen: entry names, axis, budget markers, bars and last the legend,
 * which reads the screen back to find a free spot. One scale computed from the series turns
 * amounts into rows for the axis, the markers and the bars alike. Both drawings first drop the
 * print substitutes that an earlier chart registered.
 */
#include <string>

#include "context/preferences.h"
#include "output/screen_print.h"
#include "register/ledger.h"
#include "reports/trend_plot.h"
#include "ui/colours.h"
#include "ui/screen.h"
#include "values/calendar.h"
#include "values/money.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/report_line.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kAxisColumn = 20;
constexpr int kLabelColumn = 12;
constexpr int kMonthRow = 22;
constexpr int kBarWidth = 3;
constexpr int kLegendRun = 12;
constexpr const char* kMoneyPicture = "$######.##";

int bar_attr() { return role_attr(role::TrendPlot); }
int budget_attr() { return role_attr(role::Highlight); }
int normal_attr() { return role_attr(role::Normal); }

constexpr unsigned char kBarCharacter = 178;

// A bar's cells: shown in the bar character, printed by the screen print in
// the plotting symbol of the preferences.
void put_bar(int row, int column) {
    put_str(row, column, bar_attr(), std::string(kBarWidth, static_cast<char>(kBarCharacter)));
    for (int i = 0; i < kBarWidth; ++i)
        print_cell_as(row, column + i, preferences().plotting_char);
}

// Five columns to a month: position 1 starts at column 22 and position 12 at 77, where a
// three-column bar ends at 79.
int bar_column(int position) { return 5 * position + 17; }

// Positions count through the fiscal year, so they are converted to a slot before the name is
// looked up.
std::string short_month(int position) {
    return std::string(kMonthShortNames[fiscal_to_slot(position)]);
}

void draw_panel(const std::vector<TrendEntry>& entries) {
    put_str(1, 1, normal_attr(), " Vert Axis:");
    int row = 2;
    for (const TrendEntry& entry : entries) {
        // Entries beyond the last plot row are not listed, but the bars still come from the full
        // series.
        if (row > kPlotBottomRow) break;
        put_str(row, 1, normal_attr(), entry.sign < 0 ? "-" : "+");
        put_str(row, 2, normal_attr(), trend_entry_name(entry.code));
        ++row;
    }
}

void draw_axis(const TrendScale& scale) {
    for (int row = kPlotTopRow + 1; row <= kPlotBottomRow; ++row)
        put_str(row, kAxisColumn, normal_attr(), "|");
    put_str(kPlotBottomRow, kAxisColumn + 1, normal_attr(),
            std::string(kScreenCols - kAxisColumn, '_'));
    for (int position = 1; position <= 12; ++position)
        put_str(kMonthRow, bar_column(position), normal_attr(), short_month(position));
    const MoneySum range = scale.top - scale.bottom;
    // `divisions` must not be 0. This is an integer division, so the last label meets the bottom
    // row when the plot height is a multiple of the divisions.
    const int rows_per_division = (kPlotBottomRow - kPlotTopRow) / scale.divisions;
    for (int division = 0; division <= scale.divisions; ++division) {
        // Labels run from the top downwards: bottom -100, top 300 and four divisions give 300,
        // 200, 100, 0 and -100. Multiplying before dividing puts off any rounding to the end.
        const MoneySum value =
            scale.bottom + range * (scale.divisions - division) / scale.divisions;
        put_str(kPlotTopRow + division * rows_per_division, kLabelColumn, normal_attr(),
                money_text(value, "$$#####__"));
    }
}

void draw_bar(const TrendScale& scale, int position, MoneySum amount) {
    const int rows = bar_rows(scale, amount);
    for (int i = 0; i < rows; ++i) {
        // Positive bars start on the zero row and grow upwards, negative ones start a row below
        // it. With zero_row 15 and three rows that is 15 to 13, or 16 to 18.
        const int row = amount >= 0 ? scale.zero_row - i : scale.zero_row + 1 + i;
        if (row < kPlotTopRow || row > kPlotBottomRow) break;
        put_bar(row, bar_column(position));
    }
}

// The first column from `from` at which row 1 has a run of blanks long
// enough for a legend entry; 0 for none.
int blank_run(int from) {
    const std::string row = read_screen_text(1, 1, kScreenCols);
    for (int column = from; column + kLegendRun - 1 <= kScreenCols; ++column) {
        if (row.compare(column - 1, kLegendRun, spaces(kLegendRun)) == 0) return column;
    }
    return 0;
}

void draw_legend() {
    const int actual = blank_run(1);
    // Without room for the first entry the legend is left out altogether.
    if (actual == 0) return;
    put_bar(1, actual + 2);
    put_str(1, actual + 2 + kBarWidth, normal_attr(), " Actual ");
    // The search goes on behind the Actual entry, 2 + 3 + 8 = 13 columns further. The text starts
    // two columns into the run, and its ten characters fill the rest of the twelve.
    const int budget = blank_run(actual + 2 + kBarWidth + 8);
    if (budget) put_str(1, budget + 2, budget_attr(), "--- Budget");
}

}  // namespace

void draw_trend_plot(const std::vector<TrendEntry>& entries, const TrendSeries& series) {
    clear_screen();
    forget_printed_cells();
    const TrendScale scale = trend_scale(series);
    draw_panel(entries);
    draw_axis(scale);
    // Markers go first, so a bar crossing the budget row covers the middle three of the marker's
    // five columns and leaves one visible on each side. For position 1 the marker takes columns 21
    // to 25 and the bar 22 to 24.
    for (int position = 1; position <= 12; ++position)
        put_str(plot_row(scale, series.budget[position]), bar_column(position) - 1, budget_attr(),
                "_____");
    for (int position = 1; position <= 12; ++position)
        draw_bar(scale, position, series.actual[position]);
    // Has to come last, because it looks for blanks among what is already drawn in row 1.
    draw_legend();
}

void draw_trend_table(const TrendSeries& series) {
    clear_screen();
    forget_printed_cells();
    put_str(1, 1, normal_attr(),
            "                 Month-by-Month                          Cumulative             ");
    put_str(2, 1, normal_attr(),
            "PERIOD   Actual      Budget     Act-Bud        Actual      Budget     Act-Bud   ");
    // In a calendar year the months up to today's stand out.
    const bool calendar_year = ledger().header.fiscal_offset == 0;
    const CivilDate today = date_decode(date_today());
    const bool this_year = today.year == ledger().header.fiscal_year;
    MoneySum actual_sum = 0;
    MoneySum budget_sum = 0;
    for (int position = 1; position <= 12; ++position) {
        const MoneySum actual = series.actual[position];
        const MoneySum budget = series.budget[position];
        // With actuals of 100 and 150 against a budget of 120 a month, the monthly difference
        // reads -20 and then 30, the cumulative one -20 and then 10.
        actual_sum += actual;
        budget_sum += budget;
        std::string line = spaces(kScreenCols);
        overlay(line, 1, short_month(position));
        overlay(line, 7, money_text(actual, kMoneyPicture));
        overlay(line, 19, money_text(budget, kMoneyPicture));
        overlay(line, 31, money_text(actual - budget, kMoneyPicture));
        overlay(line, 45, money_text(actual_sum, kMoneyPicture));
        overlay(line, 58, money_text(budget_sum, kMoneyPicture));
        overlay(line, 69, money_text(actual_sum - budget_sum, kMoneyPicture));
        // With a fiscal offset of 0 positions are month numbers and can be compared with today's
        // month. In July of the register year the first seven rows stand out, in a later year all
        // twelve, in an earlier one none.
        const bool past =
            this_year ? position <= today.month : today.year > ledger().header.fiscal_year;
        const int attr = calendar_year && past ? role_attr(role::Highlight) : normal_attr();
        put_str(position + 3, 1, static_cast<std::uint8_t>(attr), line);
    }
}

}  // namespace velkor
