#include "reports/category_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash_flow_fixture.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using testing::SnapshotOnF2;

class CategorySummaryTest : public CashFlowTest {
  protected:
    void TearDown() override {
        set_listing_hook(nullptr);
        CashFlowTest::TearDown();
    }

    static bool shows(int shot, int row, const std::string& text) {
        return SnapshotOnF2::row(shot, row).find(text) != std::string::npos;
    }

    static std::vector<ListingRequest>& listings() {
        static std::vector<ListingRequest> asked;
        return asked;
    }
};

// Seven expense positions: a box of nine inner rows, centred, its heading on
// row 8, the list from row 9 and the totals on row 16.
TEST_F(CategorySummaryTest, ComparisonDisplayListsActualAgainstBudgetWithTheTotals) {
    small_book();
    SnapshotOnF2 snapshot;
    keys.type("c");  // "Comparison"
    keys.type("1");  // "1st quarter"
    keys.press(key::F2);
    keys.press(key::Esc);  // to the buttons
    keys.press(key::F2);
    keys.press(key::Esc);  // leaves
    view_cash_flow_summary();
    ASSERT_EQ(SnapshotOnF2::count(), 2);
    EXPECT_TRUE(shows(0, 7, " Expenses for 1st Quarter  /  March 15, 1991 "));
    EXPECT_EQ(SnapshotOnF2::row(0, 8).substr(1, 59),
              " Category      Actual   (%)      Budget   (%)    Bud - Act ");
    EXPECT_EQ(SnapshotOnF2::row(0, 9).substr(1, 59),
              "Rent          2700.00 (69.2)    2700.00 (69.2)        0.00 ");
    EXPECT_EQ(SnapshotOnF2::row(0, 11).substr(1, 59),
              "Hobby     *    180.00 (4.62)     150.00 (3.85)      -30.00 ");
    EXPECT_EQ(SnapshotOnF2::row(0, 12).substr(1, 10), "     -    ");
    EXPECT_EQ(SnapshotOnF2::row(0, 16).substr(1, 59),
              "TOTALS        3900.00 (100.)    3900.00 (100.)        0.00 ");
    EXPECT_TRUE(shows(0, 17, " * not included in totals "));
    for (const char* label :
         {"View...", "Incomes", "Accounts", "Summary", "Act/Bud...", "Period...", "Quit"})
        EXPECT_NE(SnapshotOnF2::find_row(0, label), 0) << label;
    for (int row = 1; row <= 23; ++row)  // the view shown has no button
        EXPECT_EQ(SnapshotOnF2::row(0, row).find("Expenses", 60), std::string::npos) << row;
    EXPECT_TRUE(shows(0, 24, "Strike <Enter> to view/edit data associated with highlighted"));
    EXPECT_TRUE(shows(1, 24, "Use cursor keys to scroll around and buttons on the right"));
}

TEST_F(CategorySummaryTest, AccountsAndTheSummaryWindowOfTheYear) {
    small_book();
    SnapshotOnF2 snapshot;
    keys.type("a");  // "Actual"
    keys.type("t");  // "Total for Year"
    keys.alt('a');   // " Accounts "
    keys.press(key::F2);
    keys.alt('s');  // " Summary  "
    keys.press(key::F2);
    keys.press(key::Esc);
    view_cash_flow_summary();
    ASSERT_EQ(SnapshotOnF2::count(), 2);
    const int heading = SnapshotOnF2::find_row(0, "  Account      Actual   (%)");
    ASSERT_NE(heading, 0);
    EXPECT_EQ(SnapshotOnF2::row(0, heading + 1).substr(1, 58),
              "Checking      3600.00    -    Savings       1500.00    -  ");
    EXPECT_TRUE(shows(0, heading + 2, "CASH      *      0.00    -"));
    // Actual: 9031.50 of incomes, 3900.00 of expenses, 5100.00 into accounts.
    EXPECT_TRUE(shows(1, 3, "Category summary for Total for Year"));
    EXPECT_TRUE(shows(1, 4, "March 15, 1991"));
    EXPECT_TRUE(shows(1, 8, "Income:     $9031.50"));
    EXPECT_TRUE(shows(1, 9, "Expense:    $3900.00"));
    EXPECT_TRUE(shows(1, 10, "Account:    $5100.00"));
    EXPECT_TRUE(shows(1, 12, "CashFlow:     $31.50"));
    EXPECT_TRUE(shows(1, 16, "Income:    $36120.00"));
    EXPECT_TRUE(shows(1, 20, "CashFlow:  $14520.00"));
    EXPECT_EQ(SnapshotOnF2::find_row(1, "View..."), 0);
    EXPECT_NE(SnapshotOnF2::find_row(1, "Period..."), 0);
}

// Act/Bud keeps the period; Period keeps the amounts.
TEST_F(CategorySummaryTest, AmountsAndPeriodAreAskedAgainFromTheButtons) {
    small_book();
    SnapshotOnF2 snapshot;
    keys.type("a");
    keys.type("t");
    keys.alt('b');   // "Act/Bud..."
    keys.type("c");  // "Comparison"
    keys.press(key::F2);
    keys.alt('p');   // "Period... "
    keys.type("1");  // "1st quarter"
    keys.press(key::F2);
    keys.press(key::Esc);
    keys.press(key::Esc);
    view_cash_flow_summary();
    ASSERT_EQ(SnapshotOnF2::count(), 2);
    EXPECT_TRUE(shows(0, 7, " Expenses for Total for Year "));
    EXPECT_EQ(SnapshotOnF2::row(0, 9).substr(1, 59),
              "Rent          2700.00 (69.2)   10800.00 (69.2)     8100.00 ");
    EXPECT_TRUE(shows(1, 7, " Expenses for 1st Quarter "));
    EXPECT_EQ(SnapshotOnF2::row(1, 9).substr(1, 59),
              "Rent          2700.00 (69.2)    2700.00 (69.2)        0.00 ");
}

TEST_F(CategorySummaryTest, JumpsToTheBudgetAndToTheTransactions) {
    small_book();
    SnapshotOnF2 snapshot;
    keys.type("c");
    keys.type("1");
    keys.press(key::Enter);  // Rent's actual: no listing yet
    keys.press(key::Right);
    keys.press(key::Enter);  // Rent's budget
    keys.press(key::F2);
    keys.press(key::Esc);  // leaves the budget editor
    for (int i = 0; i < 3; ++i)
        keys.press(key::Down);
    keys.press(key::Enter);  // Closed is undefined
    keys.press(key::F2);
    keys.press(key::Esc);
    keys.press(key::Esc);
    view_cash_flow_summary();
    ASSERT_EQ(SnapshotOnF2::count(), 2);
    EXPECT_NE(SnapshotOnF2::find_row(0, " Expense category: Rent "), 0);
    EXPECT_TRUE(shows(1, 7, " Expenses for 1st Quarter "));  // back in the list
    EXPECT_EQ(screen_.report_texts(),
              (std::vector<std::string>{"The transaction listing is not available yet.",
                                        "You cannot view an undefined item."}));
}

// In a year from July the first quarter is July to September 1990.
TEST_F(CategorySummaryTest, TheListingIsAskedForTheItemOverTheFlaggedMonths) {
    small_book(1991, 6);
    set_listing_hook([](const ListingRequest& request) { listings().push_back(request); });
    listings().clear();
    keys.type("a");
    keys.type("1");
    keys.press(key::Right);
    keys.press(key::Enter);  // Food
    keys.press(key::Esc);
    keys.press(key::Esc);
    view_cash_flow_summary();
    ASSERT_EQ(listings().size(), 1u);
    EXPECT_EQ(listings()[0].kind, ItemKind::Expenses);
    EXPECT_EQ(listings()[0].position, 2);
    EXPECT_EQ(listings()[0].first, day(1990, 7, 1));
    EXPECT_EQ(listings()[0].last, day(1990, 9, 30));
}

// Today (March 1991) lies before a fiscal year of 1992: Year-To-Present
// flags no month, so there is nothing to list and the user is told so.
TEST_F(CategorySummaryTest, AYearToPresentOfNoMonthsListsNothingAndSaysSo) {
    small_book(1992);
    set_listing_hook([](const ListingRequest& request) { listings().push_back(request); });
    listings().clear();
    keys.type("a");
    for (int i = 0; i < 11; ++i)  // from March down to "Year-To-Present"
        keys.press(key::Down);
    keys.press(key::Enter);
    SnapshotOnF2 snapshot;
    keys.press(key::Enter);  // Rent's actual
    keys.press(key::F2);
    keys.press(key::Enter);  // " Ok "
    keys.press(key::Esc);
    keys.press(key::Esc);
    view_cash_flow_summary();
    EXPECT_TRUE(listings().empty());
    ASSERT_EQ(SnapshotOnF2::count(), 1);
    EXPECT_NE(SnapshotOnF2::find_row(0, " Warning "), 0);
    EXPECT_NE(SnapshotOnF2::find_row(0, "The period holds no months yet"), 0);
}

// F1 over the amounts offers the help with "Q-cancel edit request", which
// leaves the amounts for the buttons; the Summary window has help too.
TEST_F(CategorySummaryTest, HelpOverTheAmountsAndInTheSummaryWindow) {
    small_book();
    SnapshotOnF2 snapshot;
    keys.type("a");
    keys.type("1");
    keys.press(key::Help);
    keys.press(key::F2);
    keys.type("q");  // "cancel edit request"
    keys.press(key::F2);
    keys.alt('s');  // " Summary  "
    keys.press(key::Help);
    keys.press(key::F2);
    keys.type(" ");
    keys.press(key::Esc);
    view_cash_flow_summary();
    ASSERT_EQ(SnapshotOnF2::count(), 3);
    EXPECT_NE(SnapshotOnF2::find_row(0, "view/edit data associated with highlighted"), 0);
    EXPECT_NE(SnapshotOnF2::find_row(0, "cancel edit request"), 0);
    EXPECT_TRUE(shows(1, 24, "Use cursor keys to scroll around and buttons on the right"));
    EXPECT_NE(SnapshotOnF2::find_row(2, " WARNING "), 0);
    EXPECT_NE(SnapshotOnF2::find_row(2, "buttons on the right"), 0);
}

}  // namespace
}  // namespace velkor
