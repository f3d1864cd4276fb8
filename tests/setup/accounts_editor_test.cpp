/*
 * Drives the accounts editor with queued keys against a small register on a headless screen, then
 * checks the ledger, the screen, the reports and the saved file. The keys are queued before the
 * editor is called, and it takes them one by one until Esc or a click on Quit closes it. Rows are
 * user positions, which a map turns into record slots, so swaps, inserts and deletes appear as
 * changes to that map. CASH stays at the last position in use throughout.
 */
#include "setup/accounts_editor.h"

#include <gtest/gtest.h>

#include "setup/editor_fixture.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"
#include "values/date_parse.h"
#include "values/text.h"

namespace velkor {
namespace {

constexpr int kTop = 1;
constexpr int kHeight = 23;

// The screen row of user position u, and the first column of a cell.
int row_of(int position) { return kTop + 2 + position; }
constexpr int kNameColumn = 7;

class AccountsEditorTest : public EditorTest {
  protected:
    // The result is the position that was given a name, not where the cursor ended: naming
    // position 4 and then moving up to 2 still gives 4.
    int run() { return accounts_editor(kTop, kHeight, false); }

    // Moves from position 1, column 1 to a cell.
    void go_to(int position, int column) {
        // The cursor starts on 1, so one key fewer is sent than the number given: go_to(3, 2) is
        // two Downs and one Right. Called from elsewhere it would overshoot.
        for (int p = 1; p < position; ++p)
            keys.press(key::Down);
        for (int c = 1; c < column; ++c)
            keys.press(key::Right);
    }

    static std::string name_at(int position) {
        return trim(ledger().accounts[account_at(position)].name);
    }
    // Counts positions, not names: CASH and the blank rows above it are included, so a newly built
    // register already stands at 5.
    static int used() { return ledger().header.accounts_used; }
};

// All five positions are in use from the start, blank or not. Ins is refused here, while typing a
// name needs no new position: it defines the blank row it is typed on.
TEST_F(AccountsEditorTest, OnANewRegisterInsertIsRefusedWhileNamingABlankRowDefinesIt) {
    build({});
    keys.press(key::Ins);
    go_to(3, 2);
    keys.type("Savings\r");
    keys.press(key::Esc);
    EXPECT_EQ(run(), 3);
    EXPECT_TRUE(reported("Maximum number of accounts already used - \"Change Limits\" first."));

    // The lowest free slot took position 3; slot 3 went to position 1.
    ASSERT_EQ(account_at(3), 1);
    EXPECT_EQ(ledger().accounts[1].name, "Savings   ");
    EXPECT_TRUE(ledger().accounts[1].defined);
    EXPECT_EQ(account_at(1), 3);
    EXPECT_EQ(screen.text(row_of(3), kNameColumn, 10), "Savings   ");
    EXPECT_EQ(screen.text(row_of(3), 3, 3), "  3");

    intermediate_save(false);
    const Account slot1 = account_on_disk(1);
    const Account slot3 = account_on_disk(3);
    EXPECT_EQ(slot1.name, "Savings   ");
    EXPECT_TRUE(slot1.defined);
    // In record n, order_map is the slot shown at position n and reverse_map the position at which
    // slot n is shown. Slots 1 and 3 have changed places, so both values are 3 in record 1 and 1
    // in record 3.
    EXPECT_EQ(slot1.order_map, 3);
    EXPECT_EQ(slot1.reverse_map, 3);
    EXPECT_EQ(slot3.order_map, 1);
    EXPECT_EQ(slot3.reverse_map, 1);
}

TEST_F(AccountsEditorTest, NamesMustBeUniqueIgnoringCaseAndOnlyUnusedAccountsMayBeBlanked) {
    build({"CHECKING", "Visa", "Loan"});
    // Marks Visa as in use without entering any transaction.
    ledger().accounts[account_at(2)].posted_count = 4;
    go_to(4, 2);
    // A refused name leaves the cursor on the cell, so the next text is a new try. Whole names are
    // compared, which is why Check is accepted beside CHECKING.
    keys.type("checking\r");  // refused
    keys.type("cash\r");      // refused: CASH is defined too
    keys.type("Check\r");     // accepted
    keys.press(key::Up);
    keys.type(" \r");  // blanking Loan, which has no transactions
    keys.press(key::Up);
    keys.type(" \r");  // blanking Visa, which is in use
    keys.press(key::Esc);
    const int result = run();

    EXPECT_EQ(report_texts(),
              (std::vector<std::string>{
                  "An account named \"checking\" has already been defined. Names must be unique.",
                  "An account named \"cash\" has already been defined. Names must be unique.",
                  "Blanking the name of an account which is in use is not permitted."}));
    EXPECT_EQ(name_at(4), "Check");
    EXPECT_EQ(result, 4);
    EXPECT_FALSE(ledger().accounts[account_at(3)].defined);
    EXPECT_EQ(screen.text(row_of(3), kNameColumn, 10), spaces(10));
    EXPECT_EQ(name_at(2), "Visa");
}

TEST_F(AccountsEditorTest, OrderSwapsWithinTheUserAccountsAndTheCursorFollows) {
    build({"Checking", "Savings", "Visa"});
    const int checking = account_at(1);
    const int visa = account_at(3);
    for (const char* refused : {"0\r", "5\r"}) {  // 5 is CASH's position
        keys.press(key::Enter);
        keys.type(refused);
    }
    // The order goes from Checking, Savings, Visa to Visa, Savings, Checking and then to Visa,
    // Checking, Savings. Had the cursor stayed at 1, the second entry would have moved Visa
    // instead.
    keys.type("3\r");  // Checking and Visa change places
    keys.type("2\r");  // the cursor followed Checking to 3: it moves on to 2
    keys.press(key::Esc);
    run();

    EXPECT_EQ(report_texts(), std::vector<std::string>(2, "New index out of range for swapping."));
    EXPECT_EQ(account_at(1), visa);
    EXPECT_EQ(account_at(2), checking);
    EXPECT_EQ(account_position(checking), 2);
    EXPECT_EQ(account_position(visa), 1);
    EXPECT_EQ(name_at(3), "Savings");
    EXPECT_EQ(screen.text(row_of(2), kNameColumn, 8), "Checking");
}

TEST_F(AccountsEditorTest, TheCashRowAndTheBalanceColumnCannotBeEdited) {
    build({"Checking"});
    go_to(5, 2);
    keys.type("x");
    keys.press(key::Del);
    keys.press(key::Up);
    keys.press(key::Up);  // a blank row: only order and name may change
    keys.press(key::Right);
    keys.press(key::Enter);
    keys.press(key::Up);
    keys.press(key::Up);
    // The cursor is still in column 3 from the blank row, so five Rights bring it to column 8, the
    // balance.
    for (int c = 4; c <= 8; ++c)
        keys.press(key::Right);
    keys.press(key::Enter);
    keys.press(key::Esc);
    run();

    EXPECT_EQ(report_texts(), (std::vector<std::string>{
                                  "CASH account may not be changed.",
                                  "Deleting special reserved account is not allowed.",
                                  "Please name this account first.",
                                  "You can not directly change an account's balance.",
                              }));
    EXPECT_EQ(name_at(5), "CASH");
    EXPECT_EQ(screen.text(row_of(5), 43, 3), "No ");
    EXPECT_EQ(screen.text(row_of(5), 51, 3), "Yes");
}

TEST_F(AccountsEditorTest, DeleteMovesTheAccountsBelowUpAndLowersTheCount) {
    build({"Checking", "Savings", "Visa", "Loan"});
    const int cash = cash_account();
    const int loan = account_at(4);
    ledger().accounts[account_at(1)].posted_count = 1;
    keys.press(key::Del);  // Checking is in use
    go_to(4, 1);
    keys.press(key::Del);  // Loan, just above CASH
    keys.press(key::Esc);
    run();

    EXPECT_EQ(report_texts(),
              std::vector<std::string>{"Deleting account which is in use is not allowed."});
    EXPECT_EQ(used(), 4);
    EXPECT_EQ(account_at(4), cash);
    // Loan's slot is not dropped from the map: it goes to position 5, just past the new count of
    // 4.
    EXPECT_EQ(account_at(5), loan);
    EXPECT_FALSE(ledger().accounts[loan].defined);
    EXPECT_EQ(screen.text(row_of(4), kNameColumn, 4), "CASH");
    EXPECT_NE(screen.find_row(" Accounts used: 4  Limit: 5 "), 0);

    intermediate_save(false);
    EXPECT_EQ(header_on_disk().accounts_used, 4);
    EXPECT_EQ(account_on_disk(loan).defined, false);
    EXPECT_EQ(account_on_disk(cash).reverse_map, 4);
}

TEST_F(AccountsEditorTest, InsertBringsUpABlankAndPushesTheAccountsDown) {
    build({"Checking", "Savings", "Visa", "Loan"});
    // With _ for a blank, the first Ins turns Checking, Savings, _, Loan, CASH into _, Checking,
    // Savings, Loan, CASH. The second is refused at a count of 5. Deleting the blank lowers the
    // count to 4, so the last Ins has room and gives Checking, Savings, Loan, _, CASH.
    go_to(3, 2);
    keys.type(" \r");  // Visa blanked: every position stays in use
    keys.press(key::Up);
    keys.press(key::Up);
    keys.press(key::Ins);  // the blank below Savings comes up to position 1
    for (int p = 1; p < 5; ++p)
        keys.press(key::Down);
    keys.press(key::Ins);  // at CASH, with no blank below it
    for (int p = 1; p < 5; ++p)
        keys.press(key::Up);
    keys.press(key::Del);  // the blank goes: one position free
    for (int p = 1; p < 4; ++p)
        keys.press(key::Down);
    keys.press(key::Ins);  // at CASH: the count grows and CASH moves down
    keys.press(key::Esc);
    run();

    EXPECT_EQ(report_texts(), std::vector<std::string>{"Maximum number of accounts already used "
                                                       "- \"Change Limits\" first."});
    EXPECT_EQ(used(), 5);
    EXPECT_EQ(name_at(1), "Checking");
    EXPECT_EQ(name_at(2), "Savings");
    EXPECT_EQ(name_at(3), "Loan");
    EXPECT_EQ(name_at(4), "");
    EXPECT_EQ(name_at(5), "CASH");
    EXPECT_NE(screen.find_row(" Accounts used: 5  Limit: 5 "), 0);
}

TEST_F(AccountsEditorTest, CellsTakeAmountsDatesFlagsAndCheckNumbers) {
    build({"Checking"});
    Account& checking = ledger().accounts[account_at(1)];
    // Amounts are whole cents: 12550 confirmed plus these 1000 give the $135.50 checked at the
    // end.
    checking.unconfirmed_deposit_sum = 1000;
    go_to(1, 3);
    keys.type("1-2\r");  // not an amount: the parser says so, nothing changes
    keys.type("125.50\r");
    keys.press(key::Right);
    keys.type("3/15/91\r");
    keys.press(key::Right);
    keys.type("x\r");  // neither yes nor no
    keys.type("no\r");
    keys.press(key::Right);
    keys.type("yes\r");
    keys.press(key::Right);
    keys.type("1042\r");
    keys.press(key::Esc);
    run();

    ASSERT_EQ(report_texts().size(), 2u);
    EXPECT_EQ(report_texts()[0], "Amount must be a number such as 1234.56 or -12.5. Input=1-2");
    EXPECT_EQ(report_texts()[1], "This must be either \"Yes\" or \"No\".");
    EXPECT_EQ(checking.confirmed_balance, 12550);
    EXPECT_EQ(checking.confirmed_date, date_parse("3/15/91").date);
    EXPECT_FALSE(checking.cash_flow);
    EXPECT_TRUE(checking.auto_confirm);
    EXPECT_EQ(checking.last_check_number, 1042);
    EXPECT_EQ(checking.check_text, "  1042");
    EXPECT_EQ(screen.text(row_of(1), 19, 10), "   $125.50");
    EXPECT_EQ(screen.text(row_of(1), 69, 10), "   $135.50");  // with the unconfirmed deposit
}

TEST_F(AccountsEditorTest, AYesNoAnswerChangesTheRecordOnlyWhenItChangesTheFlag) {
    build({"Checking", "Savings"});
    go_to(1, 5);
    keys.type("Y\r");  // cash flow is already on
    keys.press(key::Down);
    keys.type("N\r");
    keys.press(key::Esc);
    ledger().read_only = true;  // the changed flags stay to be seen
    run();
    EXPECT_FALSE(ledger().accounts[account_at(1)].changed);
    EXPECT_TRUE(ledger().accounts[account_at(2)].changed);
}

TEST_F(AccountsEditorTest, TheButtonsActAsTheirKeys) {
    build({"Checking", "Savings"});
    const int quit_column = 2 + 55;
    const int button_row = kTop + kHeight - 2;
    keys.press(key::Down);
    keys.click(button_row, 2 + 17 + 2);  // "Delete" on Savings
    // No Esc is queued, so the run ends only if this click acts as Quit.
    keys.click(button_row, quit_column + 1);
    run();
    EXPECT_EQ(used(), 4);
    EXPECT_EQ(name_at(2), "");
    EXPECT_EQ(name_at(4), "CASH");
}

TEST_F(AccountsEditorTest, AcceptingTheShownDateOfAnotherCenturyKeepsIt) {
    build({"Checking"});
    Account& checking = ledger().accounts[account_at(1)];
    // The cell shows two digits of the year, so its text alone cannot tell 2026 from 1926.
    checking.confirmed_date = date_parse("6/30/2026").date;  // "6/30/26" in a 1991 register
    const DayDate before = checking.confirmed_date;
    go_to(1, 4);
    // The first Enter opens the cell on the shown text, the second accepts it untouched.
    keys.press(key::Enter);
    keys.press(key::Enter);
    keys.press(key::Esc);
    run();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(report_texts().empty()) << report_texts().front();
    EXPECT_EQ(checking.confirmed_date, before);
}

TEST_F(AccountsEditorTest, F1ShowsTheHelpOfTheCurrentColumn) {
    build({"Checking"});
    // Both keys are ready before the editor starts, so the first wait is the one inside the help
    // and the second the one back in the editor.
    screen.press(key::Right);
    screen.press(key::Help);
    ScreenAtWaits waits(screen, " \x1b");  // the space bar closes the help, Esc the editor
    run();
    EXPECT_EQ(waits.first_wait_showing("Enter name of account."), 0);
    EXPECT_EQ(waits.waits(), 2u);
}

TEST_F(AccountsEditorTest, OverAnotherScreenTheEditorPutsItBackOrDoesNotOpenWithoutRoom) {
    build({"Checking"});
    put_str(10, 1, 7, "entry screen");
    keys.press(key::Esc);
    EXPECT_EQ(accounts_editor(5, 15, true), 0);
    EXPECT_TRUE(report_texts().empty());  // it opened, and Esc closed it
    EXPECT_EQ(screen.text(10, 1, 12), "entry screen");
    EXPECT_EQ(save_buffer_count(), 0);

    std::vector<int> taken;
    // Uses up the save buffers, so the editor has nowhere to keep the screen beneath it. It must
    // then give 0 without waiting for a key, as none is queued.
    while (save_buffer_count() < kMaxSaveBuffers)
        taken.push_back(scr_save(1, 1, 1, 1));
    EXPECT_EQ(accounts_editor(5, 15, true), 0);
    EXPECT_TRUE(reported("Insufficient memory to define accounts here."));
    EXPECT_EQ(screen.text(10, 1, 12), "entry screen");
    // Gives the buffers back, last taken first, so that none stays taken after the test.
    for (auto n = taken.rbegin(); n != taken.rend(); ++n)
        restore_buffer(*n, false);
}

}  // namespace
}  // namespace velkor
