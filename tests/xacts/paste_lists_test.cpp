/*
 * Takes the paste lists of transaction entry through whole requests on a headless screen, from the
 * field that asks to the answer it gets back. A test names the current step or column, queues keys
 * in a ScreenAtWaits, makes the request, and then compares the answer, the entry line and the
 * screen as it stood at each wait for a key. Step and keys have to be in place before the request,
 * because the list opens and reads its keys inside that call. The open list, the button row and
 * the collected reports carry over from one call to the next within a test.
 */
#include "xacts/paste/paste_lists.h"

#include <gtest/gtest.h>

#include "paste_fixture.h"
#include "register/filing.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"

namespace velkor {
namespace {

// The buttons open after the base set-up, which starts the screen session they are drawn in, and
// close before the base is torn down.
class PasteLists : public PasteTest {
  protected:
    void SetUp() override {
        PasteTest::SetUp();
        open_paste_buttons(false);
    }
    void TearDown() override {
        close_paste_buttons();
        PasteTest::TearDown();
    }

    // Searches the 25 rows of one recorded screen. Waits count from 0, rows from 1.
    static bool shows(const ScreenAtWaits& waits, std::size_t wait, const std::string& text) {
        for (int row = 1; row <= 25; ++row)
            if (waits.row(wait, row).find(text) != std::string::npos) return true;
        return false;
    }
    // Reads the screen as it is now, not a recorded one, so it can tell that a list has gone. A
    // result of 0 from find_row means no row matched.
    bool shows(const std::string& text) const { return screen_.find_row(text) != 0; }
};

// "s" begins both Sears and Safeway, and the highlight must land on Sears although Safeway comes
// first by name; "sa" fits Safeway but not Sears. The single Enter pastes whatever is highlighted,
// so the category and amount in the line reveal where the highlight stood.
TEST_F(PasteLists, APayeeSearchOpensTheListOnTheBestMatchAndPastesIt) {
    keep(xact(Payment, kChecking, kFood, 4000, "Sears"), 5);
    keep(xact(Payment, kChecking, kRent, 1800, "Safeway"), 3);
    keep(xact(Payment, kChecking, kFood, 900, "Grocer"));
    struct Case {
        const char* typed;
        const char* pasted;
        int category;
        Money amount;
    };
    const Case cases[] = {{"s", "Sears", kFood, 4000}, {"sa", "Safeway", kRent, 1800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        paste_step_changed(EntryStep::Payee);
        XactLine line = empty_line();
        ScreenAtWaits waits(screen_, KeyScript().press(key::Enter).strokes);
        const PasteAnswer answer = paste_payee_search(EntryStep::Payee, line, c.typed);
        EXPECT_EQ(answer.field, PasteAnswer::Field::Accepted);
        EXPECT_EQ(answer.text, c.pasted);
        EXPECT_EQ(line.category, c.category);
        EXPECT_EQ(line.amount, c.amount);

        // One queued Enter gives one wait. The assertion stops the test here if there was none,
        // since the checks below index wait 0.
        ASSERT_EQ(waits.waits(), 1u);
        EXPECT_NE(waits.row(0, 1).find(" Frequent Payees "), std::string::npos) << waits.row(0, 1);
        EXPECT_TRUE(shows(waits, 0, " Grocer                Food"));
        EXPECT_TRUE(shows(waits, 0, " Safeway               Rent"));
        EXPECT_NE(waits.row(0, 11).find("Paste"), std::string::npos) << waits.row(0, 11);
        EXPECT_NE(waits.row(0, 11).find("Quit Paste"), std::string::npos);
        EXPECT_NE(waits.row(0, 11).find("Fast Paste"), std::string::npos);
        // The list is gone and the buttons read as before.
        EXPECT_FALSE(shows("Safeway"));
        // Row 11 holds the buttons: Paste, Quit Paste and Fast Paste while the list was open, Pick
        // and Frequent again once it has closed.
        EXPECT_NE(screen_.row_text(11).find("Pick "), std::string::npos);
        EXPECT_NE(screen_.row_text(11).find("Frequent"), std::string::npos);
        EXPECT_EQ(open_paste_list(), PasteListKind::None);
    }
}

TEST_F(PasteLists, FastPasteFromTheAccountStepQueuesTheEntersUpToTheAmount) {
    keep(xact(Payment, kChecking, kFood, 2500, "Grocer", "ATM   "));
    paste_step_changed(EntryStep::Account);
    XactLine line = empty_line();
    // The Accounts list opens for the Account step; the Frequent button
    // replaces it by the frequent payees, where it reads Fast Paste.
    ScreenAtWaits waits(screen_, KeyScript().alt('f').alt('f').strokes);
    const PasteAnswer answer = paste_list_request(EntryStep::Account, line, "");
    // The same key does two things: the first Alt-F, at wait 0, swaps the Accounts list for the
    // payees, and the second, at wait 1, presses the button now reading Fast Paste.
    ASSERT_EQ(waits.waits(), 2u);
    EXPECT_TRUE(shows(waits, 0, " Accounts "));
    EXPECT_TRUE(shows(waits, 1, " Frequent Payees "));
    EXPECT_NE(waits.row(1, 11).find("Fast Paste"), std::string::npos);

    // A fast paste answers Filled, where a plain paste answers Accepted. The text is still that of
    // the asking field, here the account name, while the rest of the transaction goes straight
    // into the line.
    EXPECT_EQ(answer.field, PasteAnswer::Field::Filled);
    EXPECT_EQ(answer.text, "Checking");
    EXPECT_EQ(line.account, kChecking);
    EXPECT_EQ(trim(line.payee), "Grocer");
    EXPECT_EQ(line.category, kFood);
    EXPECT_EQ(line.check_number, "ATM   ");
    EXPECT_EQ(line.amount, 2500);
    // The queued Enters are read back one by one; the check that no key remains then fixes their
    // number at exactly five.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(get_key(false).key_class, key::Enter) << n;
    EXPECT_FALSE(key_available());
}

// Typing "sav" moves the highlight to Savings before Enter takes it. The recorded screen still
// shows Checking, so typing moves through the list without hiding the other accounts.
TEST_F(PasteLists, TheAccountsListPastesTheAccountTyped) {
    paste_step_changed(EntryStep::Account);
    XactLine line = empty_line();
    ScreenAtWaits waits(screen_, KeyScript().type("sav").press(key::Enter).strokes);
    const PasteAnswer answer = paste_list_request(EntryStep::Account, line, "");
    EXPECT_EQ(answer.field, PasteAnswer::Field::Accepted);
    EXPECT_EQ(answer.text, "Savings");
    EXPECT_TRUE(shows(waits, 0, " Accounts "));
    EXPECT_TRUE(shows(waits, 0, "Checking"));
}

// Column 5 is the category cell. Enter alone yields Food, so the highlight starts on an expense
// and not on the "Expenses" heading. Column 4 answers nullopt without needing a key, the one Enter
// being already used.
TEST_F(PasteLists, InEditModeTheCategoryCellTakesAnExpenseChosenFromTheList) {
    set_paste_edit_mode(true);
    paste_column_changed(5);
    EXPECT_NE(screen_.row_text(11).find("Quit Edit "), std::string::npos);
    ScreenAtWaits waits(screen_, KeyScript().press(key::Enter).strokes);
    EXPECT_EQ(paste_cell_request(5, true), std::optional<std::string>("Food"));
    EXPECT_TRUE(shows(waits, 0, " Categories "));
    EXPECT_TRUE(shows(waits, 0, "Expenses"));
    EXPECT_EQ(paste_cell_request(4, false), std::nullopt) << "the Payee column has no list";
}

// Alt-F brings up the payees, Enter tries to paste Grocer, whose category is an expense, into an
// income entry, and Esc leaves. The third wait exists because the refusal returns to the list
// instead of ending the request.
TEST_F(PasteLists, ACategoryOfTheOtherSideIsRefusedAndTheListStaysOpen) {
    keep(xact(Payment, kChecking, kFood, 2500, "Grocer"));
    paste_step_changed(EntryStep::IncomeCategory);
    XactLine line = empty_line();
    ScreenAtWaits waits(screen_, KeyScript().alt('f').press(key::Enter).press(key::Esc).strokes);
    // The Categories list first, then the frequent payees by the button.
    const PasteAnswer answer = paste_list_request(EntryStep::IncomeCategory, line, "");
    EXPECT_EQ(answer.field, PasteAnswer::Field::Unchanged);
    EXPECT_EQ(reported(ReportKind::Error),
              std::vector<std::string>{"Cannot paste expense into income transaction."});
    ASSERT_EQ(waits.waits(), 3u);
    EXPECT_TRUE(shows(waits, 0, " Categories "));
    EXPECT_TRUE(shows(waits, 2, " Frequent Payees ")) << "open again after the refusal";
    // A refused paste must not leave part of the transaction behind; Grocer's 2500 would show
    // here.
    EXPECT_EQ(line.amount, 0);
}

TEST_F(PasteLists, TheRecentListShowsTheAccountsLatestTransactionsForViewing) {
    std::vector<XactLine> lines(2, empty_line());
    // The cast assigns just the Xact part, so the other XactLine fields keep their values from
    // empty_line().
    static_cast<Xact&>(lines[0]) = xact(Payment, kChecking, kFood, 2500, "Grocer", "  1001");
    static_cast<Xact&>(lines[1]) = xact(Deposit, kChecking, kSalary, 90000, "...Deposit...");
    lines[0].number = lines[1].number = kNoRecord;
    XactLine* pointers[] = {&lines[0], &lines[1]};
    file_lines(pointers);
    tell_paste_account(kChecking);
    paste_step_changed(EntryStep::Date);

    // The Recent button, pressed while a field is edited, makes its list request.
    ScreenAtWaits waits(screen_, KeyScript().alt('r').strokes);
    // One press of the button arrives as two keys, and both must be read, in this order, before
    // the list request is made.
    EXPECT_EQ(get_key(false).key_class, key::Button);
    EXPECT_EQ(get_key(false).key_class, key::CtrlL);
    XactLine line = empty_line();
    EXPECT_EQ(paste_list_request(EntryStep::Date, line, "").field, PasteAnswer::Field::Unchanged);
    EXPECT_EQ(open_paste_list(), PasteListKind::Recent);
    EXPECT_NE(screen_.row_text(1).find(" Latest transactions for \"Checking\" "), std::string::npos)
        << screen_.row_text(1);
    // The third argument is a width: 57 characters from column 12. The deposit has no check
    // number, so that column stays blank.
    EXPECT_EQ(screen_.text(2, 12, 57), "Mar 5    Grocer               Food         1001    $25.00");
    EXPECT_EQ(screen_.text(3, 12, 57), "Mar 5    ...Deposit...        Salary              $900.00");
}

// Nothing has been filed for Savings and no payee kept. The first request follows the Recent
// button and warns about that list; the second, with no button pressed, turns to the frequent
// payees and warns about those. The order of the two warnings is part of the check.
TEST_F(PasteLists, AnAccountWithoutRecentTransactionsOrAnEmptyPayeeListOpensNothing) {
    tell_paste_account(kSavings);
    paste_step_changed(EntryStep::Date);
    ScreenAtWaits waits(screen_, KeyScript().alt('r').strokes);
    get_key(false);
    get_key(false);
    XactLine line = empty_line();
    paste_list_request(EntryStep::Date, line, "");
    EXPECT_EQ(open_paste_list(), PasteListKind::None);
    paste_list_request(EntryStep::Date, line, "");
    EXPECT_EQ(open_paste_list(), PasteListKind::None);
    EXPECT_EQ(reported(ReportKind::Warning),
              (std::vector<std::string>{
                  "The list of recent transactions for the current account is empty.",
                  "Frequent-payees list is not available."}));
    EXPECT_FALSE(shows("Latest transactions"));
}

}  // namespace
}  // namespace velkor
