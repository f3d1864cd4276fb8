/*
 * Checks how the step machine moves between steps and lines: stepping back with Tab, finishing and
 * reopening lines, cloning, and the points where a batch ends. Each test may first place finished
 * lines in the list and set batch.line after them, then plays its keys through enter(), which
 * returns how the run ended: Quit, Full or LeaveForEdit. Stepping back can reopen a line that is
 * already posted, so several tests read the ledger's amounts and counts as well as the lines.
 * Tests that expect Full send no Esc, which leaves the machine to stop by itself.
 */
#include "register/ledger.h"
#include "xacts/entry_fixture.h"

namespace velkor {

namespace {

constexpr int kEnter = key::Enter;
constexpr int kEsc = key::Esc;
constexpr int kTab = key::Tab;

// A finished payment on Checking, as lines before the one being entered.
XactLine payment_line(int account) {
    XactLine line = empty_line();
    line.kind = Payment;
    line.account = static_cast<std::int16_t>(account);
    line.date = date_encode(1991, 3, 5);
    line.payee = fit("Safeway", 20);
    line.amount = 100;
    return line;
}

}  // namespace

TEST_F(EntryTest, LineBeforeTheStatementAsksWhetherItIsConfirmedAndCashNeverDoes) {
    KeyScript keys;
    keys.type("sav").press(kEnter).type("2/20").press(kEnter).type("y");  // before 1 March
    keys.type("Bank").press(kEnter).press(kEnter).press(kEnter).type("5").press(kEnter);
    keys.press(kEnter);
    // The same date that raised the question for Savings raises none for cash. If it did, the
    // question would take the "L" of "Lunch" as its answer.
    keys.type("cash").press(kEnter).type("2/20").press(kEnter);  // no question
    keys.type("Lunch").press(kEnter).press(kEnter).press(kEnter).type("7").press(kEnter);
    keys.press(kEnter).press(kEsc);
    enter(keys);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(line(1).confirmation, "...Old");
    EXPECT_EQ(line(2).account, cash_account());
    EXPECT_EQ(line(2).confirmation, ".auto.");
    EXPECT_EQ(waits->first_wait_showing("been confirmed?"),
              waits->first_wait_showing("Transaction date: 2/20/91"));
    EXPECT_TRUE(entry_memory().confirmed_answer);
}

// Each backup goes to the step before and keeps the line consistent.
TEST_F(EntryTest, BackupStepsBackOneFieldAtATime) {
    KeyScript keys;
    // Nothing comes before this step, so the Tab is refused with a report and Account is asked
    // again.
    keys.press(kTab);                                           // Account, line 1
    keys.press(kEnter).type("3/10").press(kEnter).press(kTab);  // Payee back to Date
    keys.press(kTab);                                           // Date back to Account
    keys.press(kEnter).press(kEnter).type("Safeway").press(kEnter).type("gro").press(kEnter);
    // The offered number is 1006, one more than the fixture's last_check_number of 1005.
    keys.press(kEnter).type("20").press(kEnter);   // check 1006, amount
    keys.press(kTab);                              // Comment back to Amount
    keys.type("30").press(kEnter).press(kEnter);   // amount again, comment
    keys.press(kTab);                              // line 2 Account: back
    keys.type("lunch").press(kEnter).press(kEsc);  // the comment of line 1
    enter(keys);
    EXPECT_TRUE(reported("No further backing allowed."));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(line(1).amount, 3000);
    EXPECT_EQ(comment_of(line(1)), "lunch");
    // Posted once, with the amount it ended with.
    EXPECT_EQ(ledger().expenses[groceries].amounts[3], 3000);
    EXPECT_EQ(ledger().accounts[checking].posted_count, 1);
}

TEST_F(EntryTest, BackingOutOfATransfersCounterpartTakesItBack) {
    KeyScript keys;
    keys.press(kEnter).type("3/10").press(kEnter).type("sav").press(kEnter).press(kEnter);
    keys.type("50").press(kEnter).press(kEnter);  // the transfer line done
    keys.press(kTab);                             // counterpart's comment: back
    keys.type("rent").press(kEnter);              // the transfer's comment again
    keys.press(kEnter).press(kEsc);               // counterpart's comment, quit
    enter(keys);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(comment_of(line(1)), "rent");
    EXPECT_EQ(line(2).kind, TransferIn);
    // The counterpart is entered again after the Tab, so one that was not taken back would leave
    // 10000 here and a count of 2.
    EXPECT_EQ(account_balance(savings), 5000);
    EXPECT_EQ(ledger().accounts[savings].posted_count, 1);
}

TEST_F(EntryTest, CommentRepeatsTheNearestEarlierOneOrWarnsWhenThereIsNone) {
    KeyScript keys;
    keys.press(kEnter).type("3/10").press(kEnter).type("A").press(kEnter).press(kEnter);
    keys.press(kEnter).type("1").press(kEnter).type("'").press(kEnter);  // nothing to copy
    keys.type("weekly").press(kEnter);
    keys.press(kEnter).press(kEnter).type("B").press(kEnter).press(kEnter).press(kEnter);
    keys.type("2").press(kEnter).type("'").press(kEnter).press(kEsc);
    enter(keys);
    EXPECT_TRUE(reported("No previous comment available for copying."));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(comment_of(line(2)), "weekly");
    // The copy is a stored comment of its own, so the two lines don't share one number.
    EXPECT_NE(line(2).comment, line(1).comment);
}

TEST_F(EntryTest, CloneCopiesOnlyASingleLineTransaction) {
    list.lines = {payment_line(savings)};
    batch.line = 2;
    KeyScript keys;
    keys.press(key::F1).type("c");  // "Clone previous xact"
    keys.press(key::F1).type("e");  // "Edit previous transactions"
    EXPECT_EQ(enter(keys), EntryEnd::LeaveForEdit);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(line(2).account, savings);
    EXPECT_EQ(payee(line(2)), "Safeway");
    EXPECT_EQ(line(2).amount, 100);
    EXPECT_EQ(batch.step, EntryStep::Account);
    // This must be read before the second enter(), which replaces the kept screens.
    EXPECT_GE(waits->first_wait_showing("Clone previous xact"), 0);

    list.lines = {payment_line(checking)};
    list.lines[0].kind = ExpenseSplitHeader;
    batch = EntryBatch{};
    batch.line = 2;
    KeyScript split;
    split.press(key::F1).type("c").press(kEsc);
    enter(split);
    EXPECT_TRUE(reported("Only single-part transactions can be cloned."));
    EXPECT_EQ(list.count(), 1);
}

TEST_F(EntryTest, BatchEndsBeforeLine99AndNeverBetweenATransferAndItsCounterpart) {
    for (int n = 1; n <= 97; ++n)
        list.lines.push_back(payment_line(checking));
    batch.line = 98;
    KeyScript keys;
    keys.press(kEnter).type("3/10").press(kEnter).type("sav").press(kEnter).press(kEnter);
    keys.type("5").press(kEnter).press(kEnter).press(kEnter);  // transfer on 98, counterpart 99
    EXPECT_EQ(enter(keys), EntryEnd::Full);
    ASSERT_EQ(list.count(), 99);
    EXPECT_EQ(line(98).kind, TransferOut);
    EXPECT_EQ(line(99).kind, TransferIn);
    EXPECT_FALSE(batch.quit);
}

TEST_F(EntryTest, SplitAtTheBatchsEndStopsAfterATransferPartsCounterpart) {
    for (int n = 1; n <= 95; ++n)
        list.lines.push_back(payment_line(checking));
    batch.line = 96;
    KeyScript keys;
    keys.press(kEnter).type("3/10").press(kEnter).type("Market").press(kEnter);
    keys.type("split").press(kEnter).press(kEnter).type("80").press(kEnter).press(kEnter);
    keys.type("xfer").press(kEnter).type("sav").press(kEnter).type("30").press(kEnter);
    keys.press(kEnter).press(kEnter);  // the part's comment, the counterpart's
    EXPECT_EQ(enter(keys), EntryEnd::Full);
    ASSERT_EQ(list.count(), 98);
    EXPECT_EQ(line(97).kind, SplitTransferOut);
    EXPECT_EQ(line(98).kind, SplitTransferIn);
    // The split is left short of its whole, and the user is told.
    EXPECT_TRUE(reported("Sum of parts (30.00) does not equal whole amount (80.00)"));
}

TEST_F(EntryTest, StandardPageDatesLinesByTheSetAndWarnsNearItsLimit) {
    batch.std_set = 3;
    batch.line_limit = 2;
    KeyScript keys;
    // No date is typed, since a standard page has no Date step: set 3 is stored as the date -3.
    // The keys go from account straight to payee.
    keys.press(kEnter).type("Rent day").press(kEnter).type("rent").press(kEnter);
    keys.press(kEnter).type("500").press(kEnter).press(kEnter);
    keys.press(kEnter).type("Power").press(kEnter).press(kEnter).press(kEnter);
    keys.type("40").press(kEnter).press(kEnter);
    EXPECT_EQ(enter(keys), EntryEnd::Full);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(line(1).date, -3);
    EXPECT_EQ(line(1).confirmation, "Stndrd");
    EXPECT_EQ(line(1).check_number, "      ");  // standard lines take no automatic number
    EXPECT_TRUE(
        reported("A maximum of 2 transactions permitted on a standard transaction page. "
                 "You're now starting 1."));
    EXPECT_TRUE(
        reported("A maximum of 2 transactions permitted on a standard transaction page. "
                 "You're now starting 2."));
}

}  // namespace velkor
