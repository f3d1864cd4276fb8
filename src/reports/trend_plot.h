#pragma once

#include <vector>

#include "reports/trend_scale.h"
#include "reports/trend_selection.h"

namespace velkor {

// "Plot Trend vs. Budget": a bar chart of the actual amounts of the chosen
// categories month by month over the register year, with a marker at each
// month's budget, and on request the month-by-month and cumulative table.
void plot_trend_vs_budget();

// The plot of a series on a cleared screen: the entries in the left panel,
// the axis with its labels, the budget markers, the bars and the legend.
void draw_trend_plot(const std::vector<TrendEntry>& entries, const TrendSeries& series);
// The table of the series on a cleared screen.
void draw_trend_table(const TrendSeries& series);

}  // namespace velkor
