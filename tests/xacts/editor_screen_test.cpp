/*
 * Drives the whole register editor with scripted keys and compares both what the screen showed and
 * what the register holds afterwards. ScreenAtWaits feeds the strokes and keeps the screen as it
 * stood at each wait for a key, so wait 0 is the first drawing and wait n follows the nth key. It
 * must exist before run_register_editor() is called, and the script has to answer each question
 * the editor asks, including the one about deletions on leaving. Columns count from Account as 1
 * to Memo as 8, and amounts are in cents.
 */
#include <gtest/gtest.h>

#include "register/ledger.h"
#include "register/record_io.h"
#include "support/editor_register.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"
#include "values/text.h"
#include "xacts/editor/register_editor.h"

namespace velkor {
namespace {

using namespace editor_register;

class EditorScreen : public EditorRegisterTest {
  protected:
    // The register's lines: a payment, a transfer to Savings with its
    // counterpart, and a split of two parts.
    void SetUp() override {
        EditorRegisterTest::SetUp();
        Xact out = xact(TransferOut, kChecking, 0, 5000, day(3, 4), "Savings");
        Xact in = xact(TransferIn, kSavings, 0, 5000, day(3, 4), "Checking");
        // The order here fixes the record numbers the tests use: 1 is the payment, 2 and 3 the
        // transfer, 4 the split's header of 30.00, 5 and 6 its parts of 20.00 and 10.00.
        store({xact(Payment, kChecking, kFood, 1250, day(3, 2), "Grocer"), out, in,
               xact(ExpenseSplitHeader, kChecking, 0, 3000, day(3, 6), "Market"),
               xact(ExpenseSplitPart, kChecking, kFood, 2000, day(3, 6), "Market"),
               xact(ExpenseSplitPart, kChecking, kRent, 1000, day(3, 6), "Market")});
    }

    // Runs the editor in Edit mode over the six lines with the keys given.
    std::vector<std::int16_t> edit(const KeyScript& keys, EditorMode mode = EditorMode::Edit) {
        waits_ = std::make_unique<ScreenAtWaits>(screen_, keys.strokes);
        EditorRequest request;
        request.mode = mode;
        request.list = {1, 2, 3, 4, 5, 6};
        return run_register_editor(request);
    }
    // Reads from the register, not from the editor's table, so the tests see what was really
    // filed.
    static Xact record(int number) {
        Xact x;
        // An EXPECT is used because gtest's ASSERT macros return without a value and cannot stand
        // in a function that returns one.
        EXPECT_TRUE(read_xact(number, x));
        return x;
    }
    // The screen row of list line n at wait w.
    std::string shown(std::size_t w, int n) const { return waits_->row(w, 2 + n); }

    // Must come before waits_, which is built on this screen: members are destroyed in reverse
    // order, so the screen outlives it.
    testing::ScreenHarness screen_{false};
    std::unique_ptr<ScreenAtWaits> waits_;
};

TEST_F(EditorScreen, TheListShowsTitleHeadingAndOneLinePerTransaction) {
    edit(KeyScript().press(key::Esc));
    EXPECT_NE(waits_->row(0, 1).find(" Edit Transactions "), std::string::npos);
    EXPECT_EQ(waits_->row(0, 2).substr(1, 78),
              "Account    Date     Confrm        Payee         Category   ChkNum  Amount Memo");
    EXPECT_EQ(shown(0, 1).substr(1, 77),
              "Checking   3/2/91          Grocer               Food                  12.50  ");
    // The Category column starts at offset 49 and is ten wide. Transfers and split headers have no
    // category to name, so a fixed word stands there instead.
    EXPECT_EQ(shown(0, 2).substr(49, 10), "Xfer Out  ");
    EXPECT_EQ(shown(0, 3).substr(49, 10), "Xfer Into ");
    EXPECT_EQ(shown(0, 4).substr(49, 10), "MULTIPLE  ");
}

TEST_F(EditorScreen, ANewAmountOnATransferMovesItsPartnerToo) {
    edit(KeyScript().press(key::Down).press(key::Right, 6).type("75\r").press(key::Esc));
    const int w = waits_->first_wait_showing("75.00");
    // first_wait_showing() gives -1 when the text never appeared, so this stops the test before w
    // is used as an index.
    ASSERT_GE(w, 0);
    EXPECT_EQ(shown(w, 2).substr(67, 9), "    75.00");
    EXPECT_EQ(shown(w, 3).substr(67, 9), "    75.00");
    EXPECT_EQ(record(2).amount, 7500);
    EXPECT_EQ(record(3).amount, 7500);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, APartsNewAmountOffersToMendTheHeader) {
    // Part two of the split, 10.00 to 15.00; Yes to the question.
    edit(KeyScript().press(key::Down, 5).press(key::Right, 6).type("15\ry").press(key::Esc));
    EXPECT_GE(waits_->first_wait_showing("Update split-transaction header"), 0);
    // The parts are now 20.00 and 15.00, so the header goes from 30.00 to 35.00.
    EXPECT_EQ(record(4).amount, 3500);
    EXPECT_EQ(record(6).amount, 1500);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, AnInconsistentSplitOnlyWarns) {
    edit(KeyScript()
             .press(key::Down, 4)
             .press(key::Right, 6)
             .type("21\rn")  // part one, the header left: the split no longer adds up
             .press(key::Down)
             .type("11\r")
             .press(key::Esc));
    // The parts end at 21.00 and 11.00, which is 32.00 against a header still at 30.00. That gives
    // one warning, not one for each changed part, and it does not keep the second amount from
    // being filed.
    EXPECT_EQ(reported(ReportKind::Warning).size(), 1u);
    EXPECT_EQ(record(4).amount, 3000);
    EXPECT_EQ(record(6).amount, 1100);
}

TEST_F(EditorScreen, APartsDateInAnotherMonthMovesTheWholeSplit) {
    edit(KeyScript().press(key::Down, 4).press(key::Right).type("4/9\ry").press(key::Esc));
    // The records keep their numbers; what changes is the month's list they belong to.
    EXPECT_EQ(month_records(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(month_records(4), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(record(4).date, day(4, 9));
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, ADeletedPartLeavesTheSplitsTotalAndARestoredOneComesBack) {
    // Rent's part of the split deleted; Yes: the header follows.
    edit(KeyScript()
             .press(key::Down, 5)
             .press(key::Del)
             .type("y")
             .press(key::Esc)
             .press(key::Enter));
    EXPECT_GE(waits_->first_wait_showing("Update split-transaction header"), 0);
    EXPECT_EQ(record(4).amount, 2000);
    // A deleted transaction keeps its record with the kind negated, while the month's list no
    // longer names it.
    EXPECT_EQ(record(6).kind, -ExpenseSplitPart);
    EXPECT_EQ(month_records(3), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, ARestoredPartTakesItsAmountBackIntoTheHeader) {
    edit(KeyScript()
             .press(key::Down, 5)
             .press(key::Del)
             .type("y")
             .press(key::Ins)
             .type("y")
             .press(key::Esc));
    EXPECT_EQ(record(4).amount, 3000);
    EXPECT_EQ(record(6).kind, ExpenseSplitPart);
    EXPECT_EQ(month_records(3), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, DeletionsAreConfirmedOrReexaminedOnLeaving) {
    // Delete lines 1 and 2, leave, re-examine, restore line 2, leave, delete.
    const std::vector<std::int16_t> list = edit(KeyScript()
                                                    .press(key::Del)
                                                    .press(key::Del)
                                                    .press(key::Esc)
                                                    .type("r")
                                                    .press(key::Up)
                                                    .press(key::Ins)
                                                    .press(key::Esc)
                                                    .press(key::Enter));
    const int asked = waits_->first_wait_showing("permanently delete the 2");
    ASSERT_GE(asked, 0);
    EXPECT_NE(shown(asked, 1).find("This transaction deleted. (<Insert> to restore.)"),
              std::string::npos);
    // The question comes again after the restoring, now counting one line, so it must belong to a
    // later wait.
    EXPECT_GE(waits_->first_wait_showing("permanently delete the 1"), asked + 1);
    // The returned list still holds all six numbers, the deleted one included; month_records() is
    // what shows the deletion.
    EXPECT_EQ(list, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(month_records(3), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(record(1).kind, -Payment);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, ARefusedCellIsExplainedAndKeepsItsValue) {
    edit(KeyScript().press(key::Down, 2).press(key::Right, 3).type("x").press(key::Esc));
    EXPECT_EQ(reported(ReportKind::Warning),
              (std::vector<std::string>{"Changing payee on transfer is not permitted."}));
    EXPECT_EQ(record(3).payee, fit("Checking", 20));
}

// The wheel turned down moves three lines: Up then lands on the transfer's
// counterpart, whose payee cannot be changed.
TEST_F(EditorScreen, TheMouseWheelMovesThreeLines) {
    screen_.display().script_mouse(MouseReport{0, 5, 20, 1});
    edit(KeyScript().press(key::Up).press(key::Right, 3).type("x").press(key::Esc));
    EXPECT_EQ(reported(ReportKind::Warning),
              (std::vector<std::string>{"Changing payee on transfer is not permitted."}));
}

// The refused date comes back as typed, edited in place: Backspace mends it.
TEST_F(EditorScreen, ARefusedCellIsEditedAgainInPlace) {
    // The two Backspaces take "40" off the refused "3/40", and "10" makes it "3/10". Were the text
    // not kept for editing, these keys could not produce that date.
    edit(KeyScript()
             .press(key::Right)
             .type("3/40")
             .press(key::Enter)
             .press(key::Backspace, 2)
             .type("10")
             .press(key::Enter)
             .press(key::Esc));
    EXPECT_EQ(reported(ReportKind::Error),
              (std::vector<std::string>{"Invalid day number: 40. Input=3/40"}));
    EXPECT_GE(waits_->first_wait_showing("3/40 "), 0);
    EXPECT_EQ(waits_->first_wait_showing("3/40_"), -1);  // not offered untouched
    EXPECT_EQ(record(1).date, day(3, 10));
}

TEST_F(EditorScreen, APrintCheckOfADeletedLineIsRefused) {
    edit(KeyScript()
             .press(key::Del)
             .press(key::Up)
             .press(key::Enter)
             .press(key::Esc)
             .press(key::Enter),
         EditorMode::PrintChecks);
    EXPECT_EQ(reported(ReportKind::Error),
              (std::vector<std::string>{"Cannot print deleted transaction."}));
    EXPECT_NE(waits_->row(0, 1).find(" Print Checks "), std::string::npos);
}

TEST_F(EditorScreen, TheOptionsOfACellOfferEditingAndDeletion) {
    edit(KeyScript()
             .press(key::Right, 3)
             .press(key::Help)  // on Grocer's payee
             .type("d")         // D-delete transaction
             .press(key::Up)
             .press(key::Help)  // on the deleted line
             .type(" ")
             .press(key::Esc)
             .press(key::Enter));  // delete the transactions
    const int options = waits_->first_wait_showing("<Enter> character-edit mode");
    ASSERT_GE(options, 0);
    // Equal wait numbers prove that these texts stood on the screen together, in one box of
    // options.
    EXPECT_EQ(waits_->first_wait_showing("your records; <ENTER> to edit; or"), options);
    EXPECT_EQ(waits_->first_wait_showing("delete transaction    <Del>"), options);
    const int deleted = waits_->first_wait_showing("A deleted transaction cannot be");
    // The second Help falls on the line just deleted and must bring up a different box at a later
    // wait.
    EXPECT_GT(deleted, options);
    EXPECT_EQ(waits_->first_wait_showing("undelete transaction  <Ins>"), deleted);
    EXPECT_EQ(record(1).kind, -Payment);
    EXPECT_EQ(month_records(3), (std::vector<int>{2, 3, 4, 5, 6}));
}

// The options of the Account and Category cells open the accounts or the
// categories editor (of the line's side) on a free entry; the name defined
// there is then taken by the cell.
TEST_F(EditorScreen, TheOptionsDefineANewAccountOrCategoryForTheCell) {
    struct Case {
        Xact stored;
        int column;
        const char* choice;
        const char* name;
    } cases[] = {
        {xact(Payment, kChecking, kFood, 1250, day(3, 2), "Grocer"), kAccountColumn,
         "Define new account(s)", "Visa"},
        {xact(Deposit, kChecking, kSalary, 90000, day(3, 2), "Employer"), kCategoryColumn,
         "Define new categories", "Bonus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store({c.stored});
        // Assigning a new object would build it before the old one is destroyed, leaving two on
        // the same screen for a moment. The reset ends the old one first.
        waits_.reset();
        // The name is typed twice: first into the free entry of the accounts or categories editor,
        // which Esc then leaves, and again for the cell itself. The number of steps right is the
        // column less one, so Account needs none and Category four.
        waits_ = std::make_unique<ScreenAtWaits>(screen_, KeyScript()
                                                              .press(key::Right, c.column - 1)
                                                              .press(key::Help)
                                                              .press(key::Down)
                                                              .press(key::Enter)
                                                              .type(c.name)
                                                              .press(key::Enter)
                                                              .press(key::Esc)
                                                              .type(c.name)
                                                              .press(key::Enter)
                                                              .press(key::Esc)
                                                              .strokes);
        EditorRequest request;
        request.list = {1};
        run_register_editor(request);
        const int options = waits_->first_wait_showing(c.choice);
        ASSERT_GE(options, 0);
        // The name typed into the editor's free entry, the cell showing it.
        EXPECT_GT(waits_->first_wait_showing(c.name), options);
        const int start = c.column == kAccountColumn ? 1 : 49;
        EXPECT_EQ(shown(waits_->waits() - 1, 1).substr(start, 10), fit(c.name, 10));
        const Xact stored = record(1);
        // The second case is a deposit, so its category number is an index into the incomes.
        const std::string& taken = c.column == kAccountColumn
                                       ? ledger().accounts[stored.account].name
                                       : ledger().incomes[stored.category].name;
        EXPECT_EQ(trim(taken), c.name);
        EXPECT_EQ(figures(), rebuilt_figures());
    }
}

TEST_F(EditorScreen, AnEmptyListShowsNoLineAndFilesNothing) {
    waits_ = std::make_unique<ScreenAtWaits>(screen_, KeyScript().press(key::Esc).strokes);
    EditorRequest request;
    run_register_editor(request);
    EXPECT_EQ(shown(0, 1).substr(1, 78), spaces(78));
    // The six records are those stored by SetUp(); opening and leaving the editor on an empty list
    // adds none.
    EXPECT_EQ(ledger().header.record_count, 6);
}

TEST_F(EditorScreen, TheMemoIsTypedOnTheCommentPromptAndShownAsY) {
    // Seven steps right reach Memo, where Enter opens the prompt at the foot of the screen instead
    // of editing within the cell.
    edit(KeyScript().press(key::Right, 7).press(key::Enter).type("paid cash\r").press(key::Esc));
    const int asked = waits_->first_wait_showing("Comment: ");
    ASSERT_GE(asked, 0);
    EXPECT_TRUE(waits_->row(asked, 23).starts_with("Comment: "));
    EXPECT_TRUE(waits_->row(asked, 24).starts_with("Type in a new comment"));
    const std::size_t last = waits_->waits() - 1;
    EXPECT_EQ(shown(last, 1).substr(77, 1), "Y");
    std::string text;
    ASSERT_TRUE(read_comment(record(1).comment, text));
    EXPECT_EQ(trim(text), "paid cash");
}

TEST_F(EditorScreen, AReplacementCategoryIsPickedFromTheList) {
    // Ctrl-L on the Category cell opens the pick list, in which the typed name finds the entry
    // that Enter takes.
    edit(KeyScript()
             .press(key::Right, 4)
             .press(key::CtrlL)
             .type("Rent")
             .press(key::Enter)
             .press(key::Esc));
    EXPECT_GE(waits_->first_wait_showing("Pick replacement for \"Food\""), 0);
    EXPECT_EQ(record(1).category, kRent);
    EXPECT_EQ(figures(), rebuilt_figures());
}

// The callbacks are plain functions, so their results are kept at namespace scope. They survive
// from one test to the next, and a test must zero those it compares with exact values before it
// runs the editor.
MoneySum confirmed_sum = 0;
int statement_draws = 0;
MoneySum drawn_sum = 0;  // the confirmed total the statement line last showed
std::string statement_text() { return "Mar 31"; }
// The sign lets the same function take a line out again: 1250 added with +1 and then counted with
// -1 leaves 0.
void count_confirmed(const XactLine& line, int sign) { confirmed_sum += sign * line.amount; }
void draw_statement() {
    ++statement_draws;
    // Keeps the total as it was at the moment of drawing. A total corrected later without a new
    // drawing would leave this one behind, which a test can then notice.
    drawn_sum = confirmed_sum;
}
bool print_check(const XactLine&) { return true; }

TEST_F(EditorScreen, ConfirmModeConfirmsWithOneKeyAndKeepsTheReconciledTotals) {
    confirmed_sum = 0;
    statement_draws = 0;
    // No movement keys are needed, because Confirm mode starts on the Confrm cell.
    waits_ = std::make_unique<ScreenAtWaits>(
        screen_, KeyScript().press(key::Enter).press(key::Enter).press(key::Esc).strokes);
    EditorRequest request;
    request.mode = EditorMode::Confirm;
    request.list = {1, 2, 3};
    request.confirm = {kChecking, statement_text, count_confirmed, draw_statement};
    run_register_editor(request);
    EXPECT_NE(waits_->row(0, 1).find(" Confirm Transactions "), std::string::npos);
    // Enter on the Confrm cell confirms the line at once and moves down.
    EXPECT_EQ(shown(2, 1).substr(21, 6), "Mar 31");
    EXPECT_EQ(shown(2, 1).substr(66, 1), "*");
    EXPECT_EQ(shown(2, 3).substr(66, 1), " ");
    EXPECT_EQ(record(1).confirmation, "Mar 31");
    EXPECT_EQ(record(2).confirmation, "Mar 31");
    EXPECT_EQ(record(3).confirmation, spaces(6));
    // The payment of 12.50 and the outgoing transfer of 50.00 make 62.50, held as 6250.
    EXPECT_EQ(confirmed_sum, 1250 + 5000);
    EXPECT_GE(statement_draws, 3);
    EXPECT_EQ(figures(), rebuilt_figures());
}

// A line confirmed and moved into a full month is refused at the write-back
// and goes back to what the register holds, unconfirmed: the confirmed
// totals and the statement line drop it again.
TEST_F(EditorScreen, ARefusedLineLeavesTheReconciledTotalsItJoined) {
    // April already has two payments, which together with the 2 passed to store() makes it the
    // full month that refuses a third.
    store({xact(Payment, kChecking, kFood, 1250, day(3, 2), "Grocer"),
           xact(Payment, kChecking, kFood, 100, day(4, 1)),
           xact(Payment, kChecking, kFood, 200, day(4, 2))},
          2);
    confirmed_sum = 0;
    waits_ = std::make_unique<ScreenAtWaits>(screen_, KeyScript()
                                                          .press(key::Enter)
                                                          .press(key::Up)
                                                          .press(key::Left)
                                                          .type("4/3/91")
                                                          .press(key::Enter)
                                                          .press(key::Esc)
                                                          .strokes);
    EditorRequest request;
    request.mode = EditorMode::Confirm;
    request.list = {1};
    request.confirm = {kChecking, statement_text, count_confirmed, draw_statement};
    run_register_editor(request);
    // The last screen still shows the typed date, since the refusal comes with the write-back
    // after the final key. The checks below therefore look at the register and the totals.
    EXPECT_EQ(shown(waits_->waits() - 1, 1).substr(12, 8), "4/3/91  ");
    EXPECT_EQ(record(1).date, day(3, 2));
    EXPECT_EQ(record(1).confirmation, spaces(6));
    EXPECT_EQ(confirmed_sum, 0);
    // The confirmed total was 1250 after the first Enter, so 0 here means the statement line was
    // drawn again after the line had been taken out.
    EXPECT_EQ(drawn_sum, 0);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, PrintChecksModeMarksAPrintedCheckDone) {
    waits_ = std::make_unique<ScreenAtWaits>(screen_,
                                             KeyScript().press(key::Enter).press(key::Esc).strokes);
    EditorRequest request;
    request.mode = EditorMode::PrintChecks;
    request.list = {1, 2};
    request.print_check = print_check;
    run_register_editor(request);
    EXPECT_EQ(waits_->row(0, 2).substr(21, 6), "Print ");
    EXPECT_EQ(shown(1, 1).substr(21, 6), " DONE ");
    EXPECT_EQ(shown(1, 2).substr(21, 6), spaces(6));
}

TEST_F(EditorScreen, APrintedCheckStaysWithItsLineWhenTheListPages) {
    std::vector<Xact> payments;
    std::vector<std::int16_t> list;
    for (int n = 1; n <= 25; ++n) {
        // Each amount is 1.00 times the line's number, so the amount on a row tells which line is
        // shown there.
        payments.push_back(xact(Payment, kChecking, kFood, 100 * n, day(4, 1)));
        list.push_back(static_cast<std::int16_t>(n));
    }
    store(payments);
    waits_ = std::make_unique<ScreenAtWaits>(
        screen_,
        KeyScript().press(key::Enter).press(key::End).press(key::Home).press(key::Esc).strokes);
    EditorRequest request;
    request.mode = EditorMode::PrintChecks;
    request.list = list;
    request.print_check = print_check;
    run_register_editor(request);
    // At End lines 7 to 25 show; line 21 reuses line 1's slot.
    EXPECT_EQ(waits_->row(2, 2 + 15).substr(67, 9), "    21.00");
    EXPECT_EQ(waits_->row(2, 2 + 15).substr(21, 6), spaces(6));
    EXPECT_EQ(waits_->row(3, 3).substr(21, 6), " DONE ");
}

// The household register made outside the program: September 1990 holds the
// salary, the rent check, the card payment at the market, a transfer of
// 200.00 to Savings with its counterpart and a split over Utilities and
// Medical.
class FixtureEditor : public EditorRegisterTest {
  protected:
    void SetUp() override {
        EditorRegisterTest::SetUp();
        open_fixture("household-1991.reg");
        september_ = month_records(9);
    }
    // Finds a line by the start of its payee and by its kind, as lines of one split may share a
    // payee. The result counts from 1 like the editor's lines; 0 is no line and comes with a
    // recorded failure.
    int line_of(const char* payee, int kind) const {
        for (std::size_t n = 0; n < september_.size(); ++n) {
            Xact x;
            EXPECT_TRUE(read_xact(september_[n], x));
            if (x.kind == kind && trim(x.payee).starts_with(payee)) return static_cast<int>(n) + 1;
        }
        ADD_FAILURE() << "no " << payee;
        return 0;
    }
    void edit(const KeyScript& keys) {
        waits_ = std::make_unique<ScreenAtWaits>(screen_, keys.strokes);
        EditorRequest request;
        // Copied element by element because the month's list holds int and the request 16-bit
        // numbers.
        request.list.assign(september_.begin(), september_.end());
        run_register_editor(request);
    }
    static Xact at(const std::vector<int>& records, int line) {
        Xact x;
        // Lines count from 1 and the vector from 0, so line must be at least 1.
        EXPECT_TRUE(read_xact(records[line - 1], x));
        return x;
    }

    std::vector<int> september_;
    testing::ScreenHarness screen_{false};
    std::unique_ptr<ScreenAtWaits> waits_;
};

TEST_F(FixtureEditor, ATransfersAmountAndASplitPartsAmountKeepTheirLinesInStep) {
    const int transfer = line_of("Savings", TransferOut);
    const int header = line_of("City Services", ExpenseSplitHeader);
    // The checks below take the counterpart to be the line right after the transfer, so the test
    // stops here if it is not.
    ASSERT_EQ(at(september_, transfer + 1).kind, TransferIn);
    KeyScript keys;
    keys.press(key::Down, transfer - 1).press(key::Right, 6).type("75\r");
    keys.press(key::Down, header + 2 - transfer).type("150\ry").press(key::Esc);
    edit(keys);

    EXPECT_EQ(at(september_, transfer).amount, 7500);
    EXPECT_EQ(at(september_, transfer + 1).amount, 7500);
    EXPECT_EQ(at(september_, header + 2).amount, 15000);
    // The header's 330.00 is the second part's new 150.00 and the 180.00 of the first part.
    EXPECT_EQ(at(september_, header).amount, 33000);
    EXPECT_EQ(month_records(9), september_);
    EXPECT_EQ(figures(), rebuilt_figures());
}

}  // namespace
}  // namespace velkor
