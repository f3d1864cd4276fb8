/*
 * Fits the amounts of a series to the 20 row steps of the plot. trend_scale picks round limits and
 * the row of zero, and plot_row and bar_rows then convert amounts with the same cents per row and
 * the same half-row rounding, so a marker and a bar for equal amounts match.
 */
#include "reports/trend_scale.h"

#include <algorithm>
#include <cmath>

namespace velkor {

namespace {

constexpr int kRowsInPlot = kPlotBottomRow - kPlotTopRow;  // 20 steps of the scale

MoneySum cents_per_row(const TrendScale& scale) {
    // At least 1, so a scale whose top equals its bottom cannot cause a division by zero.
    return std::max<MoneySum>(1, (scale.top - scale.bottom) / kRowsInPlot);
}
MoneySum half_row(const TrendScale& scale) {
    return (scale.top - scale.bottom) / (2 * kRowsInPlot);
}

}  // namespace

double nice_top(double magnitude) {
    if (magnitude <= 20) return 20;
    int powers = 0;
    // 350 becomes 3.5 with two powers, the first step not below it is 4, and the result is 400.
    // 730 passes 5 and ends at 1000.
    while (magnitude >= 10) {
        magnitude /= 10;
        ++powers;
    }
    double top = 10;
    for (double step : {2.0, 4.0, 5.0}) {
        if (step >= magnitude) {
            top = step;
            break;
        }
    }
    for (int i = 0; i < powers; ++i)
        top *= 10;
    return top;
}

TrendScale trend_scale(const TrendSeries& series) {
    double max = 0;
    double min = 0;
    for (int position = 1; position <= 12; ++position) {
        for (MoneySum amount : {series.actual[position], series.budget[position]}) {
            const double units = static_cast<double>(amount) / 100.0;
            max = std::max(max, units);
            min = std::min(min, units);
        }
    }
    TrendScale scale;
    // Also taken when every amount is zero, which gives a scale from 0 to 20.
    if (min == 0) {
        scale.top = static_cast<MoneySum>(nice_top(max)) * 100;
        return scale;  // 0 to the top, zero on the last row
    }
    if (max == 0) {
        scale.bottom = -static_cast<MoneySum>(nice_top(-min)) * 100;
        scale.top = 0;
        scale.zero_row = kPlotTopRow;
        return scale;
    }
    // A minimum smaller than one unit counts as -1, which keeps the ratio from growing out of
    // proportion.
    const double ratio = std::fabs(max / (std::fabs(min) < 1 ? -1.0 : min));
    if (ratio > 4) {
        const MoneySum top = static_cast<MoneySum>(nice_top(max)) * 100;
        // A maximum of 900 with a minimum of -100 has ratio 9 and gives 1000 to -250: 16 rows
        // above zero and 4 below. The minimum fits because it is less than a quarter of the
        // maximum.
        return {top, -top / 4, 5, 17};
    }
    if (ratio < 0.25) {
        const MoneySum top = static_cast<MoneySum>(nice_top(-min)) * 100;
        return {top / 4, -top, 5, 5};
    }
    const MoneySum top = static_cast<MoneySum>(nice_top(std::max(max, -min))) * 100;
    return {top, -top, 4, 11};
}

int plot_row(const TrendScale& scale, MoneySum amount) {
    // Division truncates toward zero, so half a row is added away from zero to round both signs
    // alike.
    const MoneySum rounded = amount >= 0 ? amount + half_row(scale) : amount - half_row(scale);
    const MoneySum row = scale.zero_row - rounded / cents_per_row(scale);
    return static_cast<int>(std::clamp<MoneySum>(row, kPlotTopRow, kPlotBottomRow));
}

int bar_rows(const TrendScale& scale, MoneySum amount) {
    const MoneySum size = amount < 0 ? -amount : amount;
    const MoneySum rows = (size + half_row(scale)) / cents_per_row(scale);
    return static_cast<int>(std::min<MoneySum>(rows, kRowsInPlot + 1));
}

}  // namespace velkor
