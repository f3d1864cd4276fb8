#include "reports/trend_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash_flow_fixture.h"
#include "output/screen_print.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using testing::SnapshotOnF2;

struct ScaleCase {
    const char* what;
    std::vector<MoneySum> actual;  // the first months; the rest are zero
    std::vector<MoneySum> budget;
    TrendScale scale;
};

TrendSeries series_of(const std::vector<MoneySum>& actual, const std::vector<MoneySum>& budget) {
    TrendSeries series;
    for (std::size_t i = 0; i < actual.size(); ++i)
        series.actual[i + 1] = actual[i];
    for (std::size_t i = 0; i < budget.size(); ++i)
        series.budget[i + 1] = budget[i];
    return series;
}

TEST(TrendScale, RoundTopsAndWhereZeroStands) {
    const ScaleCase cases[] = {
        {"all zero", {}, {}, {2000, 0, 4, 21}},
        {"1234.56", {123456}, {}, {200000, 0, 4, 21}},
        {"5001 in the budget", {100}, {500100}, {1000000, 0, 4, 21}},
        {"20", {2000}, {}, {2000, 0, 4, 21}},
        {"20.50", {2050}, {}, {4000, 0, 4, 21}},
        {"only losses", {-30000}, {-1000}, {0, -40000, 4, 1}},
        {"900 against -100", {90000, -10000}, {}, {100000, -25000, 5, 17}},
        {"-900 against 100", {-90000}, {10000}, {25000, -100000, 5, 5}},
        {"300 against -200", {30000, -20000}, {}, {40000, -40000, 4, 11}},
        // A deficit below one unit counts as one: 50 against -0.40 is r = 50.
        {"50 against -0.40", {5000, -40}, {}, {5000, -1250, 5, 17}},
        // Sums beyond 32 bits scale like any other.
        {"60 million", {6'000'000'000LL}, {}, {10'000'000'000LL, 0, 4, 21}},
    };
    for (const ScaleCase& c : cases) {
        const TrendScale scale = trend_scale(series_of(c.actual, c.budget));
        EXPECT_EQ(scale.top, c.scale.top) << c.what;
        EXPECT_EQ(scale.bottom, c.scale.bottom) << c.what;
        EXPECT_EQ(scale.divisions, c.scale.divisions) << c.what;
        EXPECT_EQ(scale.zero_row, c.scale.zero_row) << c.what;
    }
}

TEST(TrendScale, RowsRoundToTheNearest) {
    const TrendScale scale{100000, -25000, 5, 17};  // 62.50 a row
    EXPECT_EQ(plot_row(scale, 0), 17);
    EXPECT_EQ(plot_row(scale, 3100), 17);  // under half a row
    EXPECT_EQ(plot_row(scale, 3200), 16);
    EXPECT_EQ(plot_row(scale, 100000), 1);
    EXPECT_EQ(plot_row(scale, -25000), 21);
    EXPECT_EQ(plot_row(scale, -6250), 18);
    EXPECT_EQ(bar_rows(scale, 0), 0);
    EXPECT_EQ(bar_rows(scale, 6250), 1);
    EXPECT_EQ(bar_rows(scale, -12500), 2);
    EXPECT_EQ(bar_rows(scale, 100000), 16);
}

class TrendPlotTest : public CashFlowTest {
  protected:
    void SetUp() override {
        CashFlowTest::SetUp();
        small_book();
    }

    static std::vector<std::pair<int, int>> codes(const TrendSelection& selection) {
        std::vector<std::pair<int, int>> found;
        for (const TrendEntry& entry : selection.entries)
            found.emplace_back(entry.code, entry.sign);
        return found;
    }
};

// Numbers count the incomes (Salary 1, Interest 2, Gift 3, Incom Misc 4),
// then the expenses (Rent 5, Food 6, Hobby 7, Closed 8 undefined, then the
// three reserved ones).
TEST_F(TrendPlotTest, SelectionsOfNamesNumbersSignsAndRanges) {
    struct Case {
        const char* line;
        std::vector<std::pair<int, int>> entries;
        const char* error;
    };
    const Case cases[] = {
        {"Food-Hobby", {{1002, 1}, {1003, -1}}, ""},
        {"-salary, interest", {{1, -1}, {2, 1}}, ""},
        {"3:6", {{3, 1}, {4, 1}, {1001, 1}, {1002, 1}}, ""},
        {"-5:9", {{1001, -1}, {1002, -1}, {1003, -1}, {1005, -1}}, ""},  // Closed is skipped
        {"all Incomes - all Expenses", {{2001, 1}, {2002, -1}}, ""},
        {"2002", {{2002, 1}}, ""},
        {"8", {}, "Category '8' is not defined"},
        {"Rent + Travel", {}, "Category 'Travel' is not defined"},
    };
    for (const Case& c : cases) {
        const TrendSelection selection = read_trend_selection(c.line);
        EXPECT_EQ(selection.error, c.error) << c.line;
        if (selection.error.empty()) {
            EXPECT_EQ(codes(selection), c.entries) << c.line;
        }
    }
}

TEST_F(TrendPlotTest, ARangeStopsAtTwentyEntries) {
    // 10 entries, then 9, then Salary makes 20: Interest does not fit.
    const TrendSelection selection = read_trend_selection("1:11, 2:11, 1:2");
    EXPECT_EQ(selection.entries.size(), kTrendMaxEntries);
    EXPECT_EQ(selection.warning, "Cannot fully expand range requested with ':'.");
    EXPECT_EQ(selection.entries.back().code, 1);
}

TEST_F(TrendPlotTest, SeriesAddTheSignedMonthsInFiscalOrder) {
    std::string error;
    const TrendSeries series = trend_series(read_trend_selection("Food - Hobby").entries, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(series.actual[1], 37500 - 6000);
    EXPECT_EQ(series.budget[12], 40000 - 5000);
    trend_series({{1234, 1}}, error);
    EXPECT_EQ(error, "Unknown category '1234' encountered computing plot data");
}

// Food's actual amounts of 375.00 to 425.00 in January to March against a
// budget of 400.00: the scale runs to 500.00 in rows of 25.00.
TEST_F(TrendPlotTest, ThePlotShowsBarsMarkersAxisAndLegend) {
    std::string error;
    const std::vector<TrendEntry> entries = read_trend_selection("Food").entries;
    draw_trend_plot(entries, trend_series(entries, error));
    const auto row = [&](int r) { return screen_.row_text(r); };
    EXPECT_EQ(row(1).substr(0, 20), " Vert Axis:  $500_  ");
    EXPECT_EQ(row(1).substr(20, 23), "\xB2\xB2\xB2 Actual   --- Budget");
    EXPECT_EQ(row(2).substr(0, 20), "+Food              |");
    EXPECT_EQ(row(6).substr(0, 20), "             $375_ |");
    EXPECT_EQ(row(21).substr(0, 27), "               $0_ |_\xB2\xB2\xB2__\xB2");
    EXPECT_EQ(row(22).substr(21, 15), "Jan  Feb  Mar  ");
    // Every month's 400.00 of budget is on row 21 - 16. January's 375.00
    // fills 15 rows, up to row 7, February's 16 and March's 425.00 reaches
    // row 5, over its marker.
    EXPECT_EQ(row(5).substr(20, 15), "___________\xB2\xB2\xB2_");
    EXPECT_EQ(row(6).substr(20, 15), "      \xB2\xB2\xB2  \xB2\xB2\xB2 ");
    EXPECT_EQ(row(7).substr(20, 15), " \xB2\xB2\xB2  \xB2\xB2\xB2  \xB2\xB2\xB2 ");
    EXPECT_EQ(row(5).substr(35, 10), "__________");  // April and May: budget only
    EXPECT_EQ(row(20).substr(35, 10), "          ");
}

// The screen print holds the plotting symbol where the screen shows bars.
TEST_F(TrendPlotTest, TheScreenPrintHasThePlottingSymbolInTheBars) {
    preferences().plotting_char = '#';
    std::string error;
    const std::vector<TrendEntry> entries = read_trend_selection("Food").entries;
    const TrendSeries series = trend_series(entries, error);
    draw_trend_plot(entries, series);
    EXPECT_EQ(screen_.text(21, 22, 3), "\xB2\xB2\xB2");
    EXPECT_EQ(printed_screen_row(21, true).substr(19, 10), "|_###__###");
    EXPECT_EQ(printed_screen_row(1, false).substr(20, 10), "### Actual");
    draw_trend_table(series);
    EXPECT_EQ(printed_screen_row(21, true), std::string(80, ' '));
}

// Hobby less Food is a loss every month: zero on the top row, bars downward.
TEST_F(TrendPlotTest, ALossPlotsDownwardFromTheTopRow) {
    std::string error;
    const std::vector<TrendEntry> entries = read_trend_selection("Hobby - Food").entries;
    draw_trend_plot(entries, trend_series(entries, error));
    EXPECT_EQ(screen_.row_text(1).substr(11, 8), "    $0_ ");
    EXPECT_EQ(screen_.row_text(21).substr(11, 8), " -$400_ ");
    EXPECT_EQ(screen_.row_text(3).substr(0, 7), "-Food  ");
    // January: -315.00 is 15.75 rows of 20.00: 16 rows, 2 to 17.
    EXPECT_EQ(screen_.text(17, 22, 3), "\xB2\xB2\xB2");
    EXPECT_EQ(screen_.text(18, 22, 3), "   ");
    EXPECT_EQ(screen_.text(2, 22, 3), "\xB2\xB2\xB2");
    EXPECT_EQ(screen_.text(2, 62, 3), "   ");  // nothing in September
}

TEST_F(TrendPlotTest, FromTheDialogToThePlotAndTheTable) {
    SnapshotOnF2 snapshot;
    keys.type("Food-Hobby");
    keys.press(key::Enter);
    keys.press(key::F2);  // the plot
    keys.type("x");
    keys.press(key::F2);  // the table
    keys.press(key::Esc);
    plot_trend_vs_budget();
    ASSERT_EQ(SnapshotOnF2::count(), 2);
    EXPECT_EQ(SnapshotOnF2::row(0, 2).substr(0, 6), "+Food ");
    EXPECT_EQ(SnapshotOnF2::row(0, 3).substr(0, 6), "-Hobby");
    EXPECT_EQ(SnapshotOnF2::row(0, 22).substr(21, 8), "Jan  Feb");
    EXPECT_EQ(SnapshotOnF2::row(1, 2),
              "PERIOD   Actual      Budget     Act-Bud        Actual      Budget     Act-Bud   ");
    EXPECT_EQ(SnapshotOnF2::row(1, 4),
              "Jan      $315.00     $350.00     -$35.00       $315.00      $350.00    -$35.00  ");
    EXPECT_EQ(SnapshotOnF2::row(1, 6).substr(0, 40), "Mar      $365.00     $350.00      $15.00");
    EXPECT_EQ(SnapshotOnF2::row(1, 15).substr(44, 36), "  $1020.00     $4200.00  -$3180.00  ");
}

// Stepping from Rent: on to Food, Tab back to Rent, Esc to the dialog.
TEST_F(TrendPlotTest, SteppingThroughTheCategoriesFromAChosenOne) {
    SnapshotOnF2 snapshot;
    keys.alt('s');   // "Special..."
    keys.type("s");  // "Step thru categories"
    keys.type("Rent");
    keys.press(key::Enter);
    keys.press(key::F2);
    keys.type("x");  // the next category
    keys.press(key::F2);
    keys.press(key::Tab);  // back
    keys.press(key::F2);
    keys.press(key::Esc);  // stepping ends: the dialog again
    keys.press(key::F2);
    keys.press(key::Esc);
    plot_trend_vs_budget();
    ASSERT_EQ(SnapshotOnF2::count(), 4);
    EXPECT_EQ(SnapshotOnF2::row(0, 2).substr(0, 6), "+Rent ");
    EXPECT_EQ(SnapshotOnF2::row(1, 2).substr(0, 6), "+Food ");
    EXPECT_EQ(SnapshotOnF2::row(2, 2).substr(0, 6), "+Rent ");
    EXPECT_EQ(SnapshotOnF2::row(3, 19).substr(0, 12), "Categories: ");
}

TEST_F(TrendPlotTest, PickAppendsNamesAndRangeAddsAColon) {
    SnapshotOnF2 snapshot;
    keys.type("Rent");
    keys.alt('p');  // "Pick "
    keys.press(key::F2);
    keys.press(key::Enter);  // pastes the highlighted category
    keys.press(key::Esc);    // "Quit Paste"
    keys.alt('r');           // "Range :"
    keys.press(key::F2);
    keys.alt('c');  // "Clear"
    keys.press(key::F2);
    keys.press(key::Esc);
    plot_trend_vs_budget();
    ASSERT_EQ(SnapshotOnF2::count(), 3);
    EXPECT_NE(SnapshotOnF2::row(0, 22).find("Paste"), std::string::npos);
    EXPECT_NE(SnapshotOnF2::row(0, 22).find("Quit Paste"), std::string::npos);
    EXPECT_EQ(SnapshotOnF2::row(1, 19).substr(0, 26), "Categories: Rent, Salary: ");
    EXPECT_NE(SnapshotOnF2::row(1, 22).find("Quit Plot"), std::string::npos);
    EXPECT_EQ(SnapshotOnF2::row(2, 19), "Categories:" + std::string(69, ' '));
}

}  // namespace
}  // namespace velkor
