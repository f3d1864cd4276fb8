#include <gtest/gtest.h>

#include <string>

#include "cash_flow_fixture.h"
#include "queries/cash_flow_printout.h"
#include "queries/report_output.h"
#include "queries/report_period.h"
#include "reports/cash_flow_summary.h"
#include "ui/keys.h"
#include "values/today.h"

namespace velkor {
namespace {

class CashFlowPrintTest : public CashFlowTest {
  protected:
    // Answers the questions in the order they come and prints to VELKOR.OUT.
    std::string print(std::string_view answers) {
        preferences().printout_destination = OutputDest::File;
        keys.type(answers);
        print_cash_flow_summary();
        EXPECT_FALSE(print_job_open());
        return printed();
    }
};

TEST_F(CashFlowPrintTest, QuarterlyActualAmountsWithTheAccounts) {
    small_book();
    EXPECT_EQ(print("aqy"), expected("quarterly_actual.txt"));
}

// The command line's plain text of a report is the printout to the file,
// less the CR of its line ends.
TEST_F(CashFlowPrintTest, PlainTextIsTheFilePrintout) {
    small_book();
    const auto accounts_too = [] { return true; };
    ReportState state;
    set_amount_kind(state, AmountKind::Actual);
    TextOutput grid;
    print_cash_flow_grid(state, quarterly_layout(), 1, 12, accounts_too, grid);
    EXPECT_EQ(grid.text(), expected("quarterly_actual.txt"));
    set_amount_kind(state, AmountKind::Comparison);
    choose_period(state, kPeriodFirstQuarter, date_today());
    TextOutput comparison;
    print_cash_flow_comparison(state, accounts_too, comparison);
    EXPECT_EQ(comparison.text(), expected("comparison_first_quarter.txt"));
}

// Budget for months without actual amounts is no difference: those months
// print blank and leave the year-to-date column; no cash-flow line follows.
TEST_F(CashFlowPrintTest, DifferenceCountsOnlyMonthsWithActualAmounts) {
    small_book();
    EXPECT_EQ(print("dmfn"), expected("monthly_difference_first_half.txt"));
}

TEST_F(CashFlowPrintTest, ComparisonListsActualAgainstBudgetForThePeriod) {
    small_book();
    EXPECT_EQ(print("c1y"), expected("comparison_first_quarter.txt"));
}

// A year that starts in July: the first half is July to December, and each
// half is a whole report of its own, the second on a new page.
TEST_F(CashFlowPrintTest, BothHalvesOfAJulyYearAreSeparateReports) {
    small_book(1991, 6);
    const std::string text = print("bmbnn");
    const std::size_t page = text.find("<< FORM FEED >>");
    ASSERT_NE(page, std::string::npos);
    const std::string first = text.substr(0, page);
    const std::string second = text.substr(page);
    EXPECT_NE(first.find("July 1990 - December 1990 summary printed March 15, 1991"),
              std::string::npos);
    EXPECT_NE(first.find("Jul      Aug      Sep      Oct      Nov      Dec    Yr-to-Dt"),
              std::string::npos);
    EXPECT_NE(second.find("January 1991 - June 1991 summary printed"), std::string::npos);
    EXPECT_NE(second.find("Jan      Feb      Mar      Apr      May      Jun    Yr-to-Dt"),
              std::string::npos);
    EXPECT_NE(second.find("Rent          900.00   900.00   900.00   900.00"), std::string::npos);
    EXPECT_NE(first.find("Cash Flow    1710.00  1710.00  1710.00  1710.00  1710.00  1710.00"),
              std::string::npos);
}

// In 132-column mode the whole year fits: no question of halves.
TEST_F(CashFlowPrintTest, WideMonthlyGridHoldsTheWholeYear) {
    small_book();
    preferences().wide_mode = true;
    const std::string text = print("amy");
    EXPECT_NE(text.find("\n" + std::string(16, ' ') +
                        "Jan      Feb      Mar      Apr      May      Jun      Jul      "
                        "Aug      Sep      Oct      Nov      Dec     Yr-to-Dt \n"),
              std::string::npos);
    EXPECT_NE(
        text.find("\nHobby     *   60.00    60.00    60.00" + std::string(87, ' ') + "$180.00 \n"),
        std::string::npos);
    EXPECT_NE(text.find("\nCash Flow   1735.25  1710.50  1685.75"), std::string::npos);
    EXPECT_EQ(text.find("<< FORM FEED >>"), std::string::npos);
}

TEST_F(CashFlowPrintTest, CancellingAQuestionPrintsNothing) {
    small_book();
    keys.press(key::Esc);  // the style question
    EXPECT_EQ(print("a"), "");
    keys.press(key::Esc);  // the amount question
    EXPECT_EQ(print(""), "");
}

}  // namespace
}  // namespace velkor
