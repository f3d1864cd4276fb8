/*
 * Checks what posting a line does to its account apart from the amounts: the span of unconfirmed
 * dates, the confirmed date, the check text, the last check number and the posted count. The tests
 * build a line, pass it to post_line, where +1 posts it and -1 takes it back, and read the account
 * in the shared ledger. The outcome turns on the account, the confirmation text, the sign of the
 * date and the kind of line.
 */
#include <gtest/gtest.h>

#include "register/ledger.h"
#include "register/posting.h"
#include "support/posting_register.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using namespace posting_register;

class AccountState : public PostingRegisterTest {
  protected:
    Account& account(int k) { return ledger().accounts[k]; }
    static DayDate jan(int day) { return date_encode(1991, 1, day); }
};

// Check and confirmation texts are six characters wide, padded with blanks; six blanks mean that
// there is none.
XactLine payment(int account, DayDate date, const char* check, const char* confirmation) {
    XactLine line = make_line(Payment, account, kFood, 2500, date, confirmation);
    line.check_number = check;
    return line;
}

TEST_F(AccountState, UnconfirmedLinesSpanTheirDatesAndCarryTheLatestCheckText) {
    XactLine first = payment(kChecking, jan(15), "   101", "      ");
    XactLine earlier = payment(kChecking, jan(10), "   102", "      ");
    XactLine later = payment(kChecking, jan(20), "   103", "      ");
    post_line(+1, first);
    EXPECT_EQ(account(kChecking).earliest_unconfirmed, jan(15));
    EXPECT_EQ(account(kChecking).latest_unconfirmed, jan(15));
    // A date before the span moves only its early end; the late end stays at the 15th.
    post_line(+1, earlier);
    EXPECT_EQ(account(kChecking).earliest_unconfirmed, jan(10));
    EXPECT_EQ(account(kChecking).latest_unconfirmed, jan(15));
    EXPECT_EQ(account(kChecking).check_text, "   102");  // the greater number
    post_line(+1, later);
    EXPECT_EQ(account(kChecking).latest_unconfirmed, jan(20));
    EXPECT_EQ(account(kChecking).check_text, "   103");
    EXPECT_TRUE(account(kChecking).changed);

    // Taking back the line whose check the account shows blanks the text; it does not fall back to
    // 102.
    post_line(-1, later);
    EXPECT_EQ(account(kChecking).check_text, "      ");
}

TEST_F(AccountState, ConfirmedLinesMoveTheDatesOfAutoConfirmAccountsOnly) {
    Account& checking = account(kChecking);
    // Three different dates, none of them the line's, so that a change to one of the fields cannot
    // go unnoticed.
    checking.earliest_unconfirmed = jan(2);
    checking.latest_unconfirmed = jan(3);
    checking.confirmed_date = jan(1);
    XactLine confirmed = payment(kChecking, jan(15), "      ", "ok    ");
    post_line(+1, confirmed);
    EXPECT_EQ(checking.earliest_unconfirmed, jan(2));
    EXPECT_EQ(checking.latest_unconfirmed, jan(3));
    EXPECT_EQ(checking.confirmed_date, jan(1));

    XactLine automatic = payment(kVisa, jan(15), "      ", ".auto.");
    post_line(+1, automatic);
    EXPECT_EQ(account(kVisa).earliest_unconfirmed, jan(15));
    EXPECT_EQ(account(kVisa).latest_unconfirmed, jan(15));
    EXPECT_EQ(account(kVisa).confirmed_date, jan(15));
}

TEST_F(AccountState, StandardTransactionsChangeOnlyThePostedCountWhichIsSaved) {
    const DayDate earliest = account(kChecking).earliest_unconfirmed;
    // A date below zero puts the line in a standard set. It is not a calendar day, so it must not
    // reach the account's date fields.
    XactLine standard = payment(kChecking, -3, "      ", "      ");
    post_line(+1, standard);
    EXPECT_EQ(account(kChecking).posted_count, 1);
    EXPECT_EQ(account(kChecking).unconfirmed_payment_count, 0);
    EXPECT_EQ(account(kChecking).earliest_unconfirmed, earliest);
    EXPECT_TRUE(account(kChecking).changed) << "the new posted count is saved";
}

TEST_F(AccountState, CashTakesTheDateOfEveryLine) {
    XactLine line = payment(kCash, jan(15), "      ", ".auto.");
    // Taking a line back dates the cash account just as posting does, and the confirmation text
    // does not prevent it.
    post_line(-1, line);
    EXPECT_EQ(account(kCash).earliest_unconfirmed, jan(15));
    EXPECT_EQ(account(kCash).latest_unconfirmed, jan(15));
}

TEST_F(AccountState, PostingAdvancesAutomaticCheckNumbers) {
    struct Case {
        int kind;
        const char* check;
        int sign;
        std::int32_t expected_last;
    };
    // A number is taken when the line is posted, is a payment, an outgoing transfer or a split
    // header, and has a check number above the last one. Split parts and deposits carry check text
    // without advancing the count.
    const Case cases[] = {
        {Payment, "  1234", +1, 1234},
        {Payment, "   999", +1, 1000},  // below the last number
        {Payment, "  1234", -1, 1000},  // taking a line back numbers nothing
        {Payment, "   ABC", +1, 1000},
        {Payment, "     -", +1, 1000},  // no digit: no number
        {TransferOut, "  1234", +1, 1234},
        {ExpenseSplitHeader, "  1234", +1, 1234},
        {ExpenseSplitPart, "  1234", +1, 1000},
        {SplitTransferOut, "  1234", +1, 1000},
        {Deposit, "  1234", +1, 1000},
    };
    for (const Case& c : cases) {
        Account& checking = account(kChecking);
        // Both fields are set again for each case, because the account keeps what the previous
        // case posted.
        checking.last_check_number = 1000;
        checking.check_text = "  1000";
        // Confirmed, so that only the numbering touches the check text.
        XactLine line = make_line(c.kind, kChecking, kFood, 2500, jan(15), "Split ");
        line.check_number = c.check;
        post_line(c.sign, line);
        EXPECT_EQ(checking.last_check_number, c.expected_last) << c.kind << " " << c.check;
        // An expected 1000 means that no number was taken, so the text must be untouched too. When
        // 1234 is taken, the line's check text comes with it.
        EXPECT_EQ(checking.check_text, c.expected_last == 1000 ? "  1000" : c.check);
    }
}

}  // namespace
}  // namespace velkor
