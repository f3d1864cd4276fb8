/*
 * Checks which ledger figures move when a single register line is posted, and that the move can be
 * undone exactly. Each case in a table pairs a line with the figures expected to differ. The
 * parameterized test builds the line, takes the ledger's figures before and after post_line, and
 * compares the differences with the table. It then un-posts and re-posts the same line against
 * those two snapshots. The comparison is for equality, so a figure that moves without being listed
 * fails the case just as a missing one does.
 */
#include "register/posting.h"

#include <gtest/gtest.h>

#include "register/ledger.h"
#include "support/posting_register.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using namespace posting_register;

// The values a case hands to make_line. The day is not among them, as case_date supplies it.
struct LineSpec {
    // A negated kind is a deleted line: the last case expects -Payment to move no figure at all.
    int kind;
    int account;
    // Zero in the transfer and split header cases, which have no category of their own.
    // kUndefinedExpense is posted to "Expen Misc" instead.
    int category;
    // Positive in all cases; the direction comes from the kind. A payment of 2500 from Checking
    // gives Checking.Jan -2500 but Food.Jan +2500.
    std::int32_t amount;
    // A year other than 1991 leaves the month figures alone: the 1990 and 1992 cases still move
    // the posted counts and the unconfirmed figures.
    int year, month;  // month 0: the pseudo-date of standard set 3
    // Six characters, padded with blanks. In these cases an all-blank text adds the line to the
    // account's unconfirmed count and sum, unless the line is deleted; a filled one such as "ok
    // " or "Split " does not.
    const char* confirmation;
};

struct PostingCase {
    const char* name;
    LineSpec line;
    // The differences, new figure minus old, keyed by name and figure. A figure that should stay
    // as it is must be left out, not listed as zero.
    Figures expected;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const PostingCase& c, std::ostream* out) { *out << c.name; }

// Month 0 must be caught before date_encode, since it names no calendar month. Other cases fall on
// the 15th, well away from the ends of the month.
DayDate case_date(const PostingCase& c) {
    return c.line.month == 0 ? DayDate{-3} : date_encode(c.line.year, c.line.month, 15);
}

// A category outside cash flow gets its month figure, but the account's month stays put: compare
// Loan with Food. Splits divide the work. The header of 10000 goes to the unconfirmed sum and
// touches no month of Checking, while the parts of 6000 and 4000 take -6000 and -4000 from
// Checking.Jan and leave the unconfirmed figures alone, so nothing counts twice. Money coming into
// CASH raises both "Cash......" and "Cash (Net)"; a payment or transfer out of it lowers just
// "Cash (Net)".
const PostingCase kCases[] = {
    {"payment to a cash-flow category",
     {Payment, kChecking, kFood, 2500, 1991, 1, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_payments", 1},
      {"Checking.unconfirmed_payment_sum", 2500},
      {"Checking.Jan", -2500},
      {"Food.posted", 1},
      {"Food.Jan", 2500}}},
    {"payment to a category outside cash flow",
     {Payment, kChecking, kLoan, 2500, 1991, 1, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_payments", 1},
      {"Checking.unconfirmed_payment_sum", 2500},
      {"Loan.posted", 1},
      {"Loan.Jan", 2500}}},
    {"payment categorised as cash",
     {Payment, kChecking, kCashCategory, 2500, 1991, 1, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_payments", 1},
      {"Checking.unconfirmed_payment_sum", 2500},
      {"Checking.Jan", -2500},
      {"Cash.......posted", 1},
      {"Cash.......Jan", 2500},
      {"Cash (Net).Jan", 2500}}},
    {"deposit into CASH",
     {Deposit, kCash, kSalary, 2500, 1991, 1, ".auto."},
     {{"CASH.posted", 1},
      {"CASH.Jan", 2500},
      {"Salary.posted", 1},
      {"Salary.Jan", 2500},
      {"Cash.......Jan", 2500},
      {"Cash (Net).Jan", 2500}}},
    {"payment out of CASH",
     {Payment, kCash, kFood, 2500, 1991, 1, ".auto."},
     {{"CASH.posted", 1},
      {"CASH.Jan", -2500},
      {"Food.posted", 1},
      {"Food.Jan", 2500},
      {"Cash (Net).Jan", -2500}}},
    {"deposit to an income outside cash flow",
     {Deposit, kChecking, kGifts, 2500, 1991, 3, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_deposits", 1},
      {"Checking.unconfirmed_deposit_sum", 2500},
      {"Gifts.posted", 1},
      {"Gifts.Mar", 2500}}},
    {"payment in previous years",
     {Payment, kChecking, kFood, 2500, 1990, 12, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_payments", 1},
      {"Checking.unconfirmed_payment_sum", 2500},
      {"Food.posted", 1}}},
    {"payment in future years",
     {Payment, kChecking, kFood, 2500, 1992, 1, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_payments", 1},
      {"Checking.unconfirmed_payment_sum", 2500},
      {"Food.posted", 1}}},
    {"standard transaction",
     {Payment, kChecking, kFood, 2500, 0, 0, "Stndrd"},
     {{"Checking.posted", 1}, {"Food.posted", 1}}},
    {"confirmed payment, account not auto-confirm",
     {Payment, kChecking, kFood, 2500, 1991, 1, "ok    "},
     {{"Checking.posted", 1}, {"Checking.Jan", -2500}, {"Food.posted", 1}, {"Food.Jan", 2500}}},
    {"transfer out",
     {TransferOut, kChecking, 0, 2500, 1991, 1, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_payments", 1},
      {"Checking.unconfirmed_payment_sum", 2500},
      {"Checking.Jan", -2500}}},
    {"transfer in",
     {TransferIn, kSavings, 0, 2500, 1991, 1, "      "},
     {{"Savings.posted", 1},
      {"Savings.unconfirmed_deposits", 1},
      {"Savings.unconfirmed_deposit_sum", 2500},
      {"Savings.Jan", 2500}}},
    {"transfer out of CASH",
     {TransferOut, kCash, 0, 2500, 1991, 1, ".auto."},
     {{"CASH.posted", 1}, {"CASH.Jan", -2500}, {"Cash (Net).Jan", -2500}}},
    {"transfer into CASH",
     {TransferIn, kCash, 0, 2500, 1991, 1, ".auto."},
     {{"CASH.posted", 1}, {"CASH.Jan", 2500}, {"Cash.......Jan", 2500}, {"Cash (Net).Jan", 2500}}},
    {"expense split header",
     {ExpenseSplitHeader, kChecking, 0, 10000, 1991, 1, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_payments", 1},
      {"Checking.unconfirmed_payment_sum", 10000}}},
    {"expense split part",
     {ExpenseSplitPart, kChecking, kFood, 6000, 1991, 1, "Split "},
     {{"Checking.posted", 1}, {"Checking.Jan", -6000}, {"Food.posted", 1}, {"Food.Jan", 6000}}},
    {"split transfer out",
     {SplitTransferOut, kChecking, 0, 4000, 1991, 1, "Split "},
     {{"Checking.posted", 1}, {"Checking.Jan", -4000}}},
    {"split transfer in",
     {SplitTransferIn, kSavings, 0, 4000, 1991, 1, "      "},
     {{"Savings.posted", 1},
      {"Savings.unconfirmed_deposits", 1},
      {"Savings.unconfirmed_deposit_sum", 4000},
      {"Savings.Jan", 4000}}},
    {"income split header",
     {IncomeSplitHeader, kChecking, 0, 10000, 1991, 1, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_deposits", 1},
      {"Checking.unconfirmed_deposit_sum", 10000}}},
    {"income split part",
     {IncomeSplitPart, kChecking, kSalary, 7000, 1991, 1, "Split "},
     {{"Checking.posted", 1}, {"Checking.Jan", 7000}, {"Salary.posted", 1}, {"Salary.Jan", 7000}}},
    {"expense split header out of CASH",
     {ExpenseSplitHeader, kCash, 0, 10000, 1991, 1, ".auto."},
     {{"CASH.posted", 1}, {"Cash (Net).Jan", -10000}}},
    // The header out of CASH already took the whole amount from "Cash (Net)".
    {"split transfer part out of CASH",
     {SplitTransferOut, kCash, 0, 4000, 1991, 1, "Split "},
     {{"CASH.posted", 1}, {"CASH.Jan", -4000}}},
    {"expense split part out of CASH",
     {ExpenseSplitPart, kCash, kFood, 6000, 1991, 1, "Split "},
     {{"CASH.posted", 1}, {"CASH.Jan", -6000}, {"Food.posted", 1}, {"Food.Jan", 6000}}},
    {"payment of an undefined account goes to CASH",
     {Payment, kUndefinedAccount, kFood, 2500, 1991, 1, ".auto."},
     {{"CASH.posted", 1},
      {"CASH.Jan", -2500},
      {"Food.posted", 1},
      {"Food.Jan", 2500},
      {"Cash (Net).Jan", -2500}}},
    {"payment to an undefined category goes to Expen Misc",
     {Payment, kChecking, kUndefinedExpense, 2500, 1991, 1, "      "},
     {{"Checking.posted", 1},
      {"Checking.unconfirmed_payments", 1},
      {"Checking.unconfirmed_payment_sum", 2500},
      {"Checking.Jan", -2500},
      {"Expen Misc.posted", 1},
      {"Expen Misc.Jan", 2500}}},
    {"deleted line", {-Payment, kChecking, kFood, 2500, 1991, 1, "      "}, {}},
};

// Joins the posting fixture with the case parameter, so each case runs as a test of its own with a
// new fixture object.
class PostingTable : public PostingRegisterTest,
                     public ::testing::WithParamInterface<PostingCase> {};

TEST_P(PostingTable, ChangesExactlyTheFiguresTheLineTouches) {
    const PostingCase& c = GetParam();
    const LineSpec& line_spec = c.line;
    XactLine line = make_line(line_spec.kind, line_spec.account, line_spec.category,
                              line_spec.amount, case_date(c), line_spec.confirmation);
    // Taken before posting, so that whatever the fixture has put into the ledger drops out of the
    // comparison.
    const Figures before = figures();
    post_line(+1, line);
    const Figures posted = figures();
    EXPECT_EQ(changes(before, posted), c.expected);

    // The same line with the opposite sign must cancel each change, counts as well as sums:
    // Checking.Jan goes from -2500 back to where it was.
    post_line(-1, line);
    EXPECT_EQ(figures(), before) << "un-posting restores the ledger";
    post_line(+1, line);
    EXPECT_EQ(figures(), posted) << "posting again gives the same figures";
}

// GoogleTest requires test names that are unique and made of letters, digits and underscores, so
// "payment out of CASH" becomes "payment_out_of_CASH". Two case names that differ just in
// punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Cases, PostingTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        // The cast is needed because std::isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

}  // namespace
}  // namespace velkor
