#pragma once

#include "reports/trend_selection.h"

namespace velkor {

// The vertical scale of a trend plot over screen rows 1 (top) to 21.

constexpr int kPlotTopRow = 1;
constexpr int kPlotBottomRow = 21;

struct TrendScale {
    MoneySum top = 0;  // cents
    MoneySum bottom = 0;
    int divisions = 4;
    int zero_row = kPlotBottomRow;
};

// A round top for a magnitude in whole units: 20 up to 20, else the first
// of 2, 4, 5 and 10 times a power of ten that is not below it.
double nice_top(double magnitude);

// The scale that holds every actual and budget amount of the series, zero
// included.
TrendScale trend_scale(const TrendSeries& series);

// The row on which an amount stands, rounded to the nearest row and kept
// within the plot.
int plot_row(const TrendScale& scale, MoneySum amount);
// How many rows the bar of an amount fills.
int bar_rows(const TrendScale& scale, MoneySum amount);

}  // namespace velkor
