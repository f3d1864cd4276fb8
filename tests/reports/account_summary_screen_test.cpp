/*
 * Runs the account summary screen against scripted keys and checks what it drew. Each test fills a
 * register, queues its keys and then calls view_account_summary(), which takes them from the
 * queue, so the script has to be complete and end with Esc before the call. F2 in the script
 * captures the screen as a numbered snapshot, and the checks read those snapshots because leaving
 * the window restores what lay beneath it.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/account_summary.h"
#include "summary_fixture.h"
#include "support/menu_test_support.h"
#include "ui/colours.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::SnapshotOnF2;

class SummaryScreenTest : public SummaryTest {
  protected:
    // The 77 columns of a box row (inside the frame) at the first snapshot.
    static std::string box_row(int shot, int row) {
        // Drops the left frame in column 0 and stops before column 78, where the scroll bar is
        // drawn.
        return SnapshotOnF2::row(shot, row).substr(1, 77);
    }

    LateInput keys{screen_};
};

TEST_F(SummaryScreenTest, ListsTheDefinedAccountsButCashInUserOrderWithTheirTotal) {
    three_accounts();
    SnapshotOnF2 snapshot;
    keys.press(key::F2);
    keys.press(key::Esc);
    view_account_summary();

    EXPECT_NE(SnapshotOnF2::row(0, 2).find(" Account Summary - March 15, 1991 "),
              std::string::npos);
    EXPECT_EQ(box_row(0, 3).substr(0, 65),
              "  Account    Current Balance       Confirmed: Balance    Date    ");
    EXPECT_EQ(box_row(0, 4).substr(14),
              "Uncomfirmed: Deposits         Debits       Oldest      Newest  ");
    EXPECT_EQ(box_row(0, 5),
              " Visa            -$275.25              -$200.00              -               ");
    // Current balance is confirmed plus deposits less debits: -200.00 + 0.00 - 75.25 gives the
    // -275.25 in the row above.
    EXPECT_EQ(box_row(0, 6),
              "                    $0.00   (  0)        $75.25 (  3)    3/1/91      3/10/91 ");
    EXPECT_EQ(box_row(0, 7),
              " Checking        $1284.56              $1234.56          1/31/91             ");
    EXPECT_EQ(box_row(0, 8),
              "                   $50.00   (  2)         $0.00 (  0)    2/2/91      2/20/91 ");
    for (int row = 9; row <= 23; ++row)
        EXPECT_EQ(box_row(0, row), std::string(77, ' ')) << row;
    // The total adds the two current balances: -275.25 + 1284.56 = 1009.31.
    EXPECT_NE(SnapshotOnF2::row(0, 24).find(" Total current balance:    $1009.31 "),
              std::string::npos);
    // find_row() gives 0 when the text is nowhere on the screen, so these two lines check that the
    // names are absent.
    EXPECT_EQ(SnapshotOnF2::find_row(0, "CASH"), 0);
    EXPECT_EQ(SnapshotOnF2::find_row(0, "Closed"), 0);

    // Account rows and the first heading in the heading colour, the rows
    // under them in the box's, the second heading in its own.
    EXPECT_EQ(SnapshotOnF2::attr(0, 3, 3), role_attr(role::CurrentField));
    EXPECT_EQ(SnapshotOnF2::attr(0, 4, 16), role_attr(role::Frame));
    EXPECT_EQ(SnapshotOnF2::attr(0, 5, 3), role_attr(role::CurrentField));
    EXPECT_EQ(SnapshotOnF2::attr(0, 6, 3), role_attr(role::Field));

    // Leaving puts back what the window covered.
    EXPECT_EQ(screen_.find_row("Visa"), 0);
    EXPECT_EQ(screen_.beeps(), 0);
}

TEST_F(SummaryScreenTest, ARegisterWithOnlyCashShowsNoRowsAndAZeroTotal) {
    book().finish();
    SnapshotOnF2 snapshot;
    keys.type("x");  // nothing can be changed: beeps
    keys.press(key::F2);
    keys.press(key::Esc);
    view_account_summary();
    for (int row = 5; row <= 23; ++row)
        EXPECT_EQ(box_row(0, row), std::string(77, ' ')) << row;
    EXPECT_NE(SnapshotOnF2::row(0, 24).find(" Total current balance:       $0.00 "),
              std::string::npos);
    EXPECT_EQ(screen_.beeps(), 1);
}

TEST_F(SummaryScreenTest, TheTotalKeepsItsCentsBeyondTheRangeOfOneAmount) {
    RegisterBuilder& builder = book();
    int first = builder.add_account("Big");
    int second = builder.add_account("Bigger");
    builder.finish();
    // Each amount is 19999999.99 and fits a signed 32-bit count of cents, but their sum,
    // 3999999998 cents, does not. The expected text also has no dollar sign at this size.
    set_state(first, {.confirmed = 1999999999});
    set_state(second, {.confirmed = 1999999999});
    SnapshotOnF2 snapshot;
    keys.press(key::F2);
    keys.press(key::Esc);
    view_account_summary();
    EXPECT_NE(SnapshotOnF2::row(0, 24).find(" Total current balance: 39999999.98 "),
              std::string::npos);
}

TEST_F(SummaryScreenTest, ScrollsAnAccountAtATimeAndPagesToTheLastAccount) {
    RegisterBuilder& builder = book();
    add_numbered_accounts(builder, 12);
    builder.finish();
    SnapshotOnF2 snapshot;
    keys.press(key::F2);    // 0: accounts 1 to 10
    keys.press(key::Down);  // one account on
    keys.press(key::F2);    // 1
    keys.press(key::PgDn);  // to the last page: accounts 4 to 12
    keys.press(key::F2);    // 2
    keys.press(key::Down);  // nothing further: beep
    keys.press(key::Home);
    keys.press(key::F2);  // 3
    keys.press(key::Up);  // nothing before: beep
    keys.press(key::Esc);
    view_account_summary();

    EXPECT_EQ(box_row(0, 5).substr(0, 7), " Acct01");
    // An account takes two rows from row 5 on, so the tenth starts at 5 + 2 * 9 = 23 and shows
    // just its first row.
    EXPECT_EQ(box_row(0, 23).substr(0, 7), " Acct10");
    EXPECT_EQ(SnapshotOnF2::row(0, 5)[78], '\x1E');  // the scroll bar's upper arrow
    EXPECT_EQ(box_row(1, 5).substr(0, 7), " Acct02");
    EXPECT_EQ(box_row(2, 5).substr(0, 7), " Acct04");
    // Rows 5 to 23 hold nine whole accounts, so the last page starts at 12 - 9 + 1 = 4. Account 12
    // then fills rows 21 and 22 and leaves row 23 blank.
    EXPECT_EQ(box_row(2, 21).substr(0, 7), " Acct12");
    EXPECT_EQ(box_row(2, 23), std::string(77, ' '));
    EXPECT_EQ(box_row(3, 5).substr(0, 7), " Acct01");
    EXPECT_EQ(screen_.beeps(), 2);
}

}  // namespace
}  // namespace velkor
