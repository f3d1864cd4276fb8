/*
 * Exercises validate_line, which repairs a transaction line in place and answers whether it was
 * sound as it came in. Lines of a known kind have their account, category and confirmation put
 * right without any report. A line of an unknown kind is turned into a void one marked as bad,
 * with an error for each such line and a single hint for them all. The tests build lines with
 * make_line, then compare both the fields and the collected reports.
 */
#include <gtest/gtest.h>

#include "register/ledger.h"
#include "register/line_validation.h"
#include "support/posting_register.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using namespace posting_register;

constexpr const char* kHint =
    "Do a \"Validate Register File\" to discard this and any other bad transactions.";

class LineValidation : public PostingRegisterTest {};

// A bad reference falls back on a reserved entry: kCash for an account, kExpenseMisc or
// kIncomeMisc for a category, depending on the kind. Category 0 passes as no category, but account
// 0 is repaired.
TEST_F(LineValidation, RepairsReferencesAndConfirmations) {
    struct Case {
        const char* what;
        int kind, account, category;
        const char* confirmation;
        int expected_account, expected_category;
        const char* expected_confirmation;
        // The expected answer, which is false whenever validation had to change a field, even
        // though the line has been repaired by then.
        bool sound;
    };
    const Case cases[] = {
        {"a sound payment", Payment, kChecking, kFood, "      ", kChecking, kFood, "      ", true},
        {"no category", Payment, kChecking, 0, "      ", kChecking, 0, "      ", true},
        {"undefined expense", Payment, kChecking, kUndefinedExpense, "      ", kChecking,
         kExpenseMisc, "      ", false},
        {"expense beyond the table", ExpenseSplitPart, kChecking, 40, "Split ", kChecking,
         kExpenseMisc, "Split ", false},
        {"undefined income", Deposit, kChecking, kUndefinedIncome, "      ", kChecking, kIncomeMisc,
         "      ", false},
        {"negative income", IncomeSplitPart, kChecking, -2, "Split ", kChecking, kIncomeMisc,
         "Split ", false},
        // Split headers and transfers have no category to repair.
        {"transfer keeps its category", TransferOut, kChecking, 40, "      ", kChecking, 40,
         "      ", true},
        {"undefined account", Payment, kUndefinedAccount, kFood, "      ", kCash, kFood, "      ",
         false},
        {"account 0", Deposit, 0, kSalary, "      ", kCash, kSalary, "      ", false},
        {"blank split part", ExpenseSplitPart, kChecking, kFood, "      ", kChecking, kFood,
         "Split ", false},
        {"blank income part", IncomeSplitPart, kChecking, kSalary, "   ", kChecking, kSalary,
         "Split ", false},
        {"blank split transfer stays blank", SplitTransferIn, kSavings, 0, "      ", kSavings, 0,
         "      ", true},
        {"empty confirmation", Payment, kChecking, kFood, "", kChecking, kFood, "      ", false},
        {"short confirmation", Payment, kChecking, kFood, "ok", kChecking, kFood, "ok    ", false},
        // A line holds no more of a confirmation than its six characters.
        {"long confirmation", Payment, kChecking, kFood, "cleared", kChecking, kFood, "cleare",
         true},
        {"deleted line", -Payment, kUndefinedAccount, kUndefinedExpense, "      ", kCash,
         kExpenseMisc, "      ", false},
    };
    for (const Case& c : cases) {
        XactLine line = make_line(c.kind, c.account, c.category, 2500, date_encode(1991, 1, 15),
                                  c.confirmation);
        EXPECT_EQ(validate_line(line), c.sound) << c.what;
        EXPECT_EQ(line.account, c.expected_account) << c.what;
        EXPECT_EQ(line.category, c.expected_category) << c.what;
        EXPECT_EQ(line.confirmation, c.expected_confirmation) << c.what;
        // The sign survives: a deleted payment is repaired like a live one but keeps its negative
        // kind.
        EXPECT_EQ(line.kind, c.kind) << c.what;
        EXPECT_EQ(line.amount, 2500) << c.what;
    }
    // Repairs to lines of a known kind are silent; only the return value tells of them.
    EXPECT_TRUE(reports().empty());
}

TEST_F(LineValidation, EmptyLinesAreSoundAndVoidOnesAreNot) {
    // Account 0 and a blank confirmation would be repaired on a payment or deposit, but an empty
    // line is left as it is.
    XactLine empty = make_line(EmptyXact, 0, 0, 0, 0, "");
    EXPECT_TRUE(validate_line(empty));
    EXPECT_EQ(empty.account, 0);
    XactLine void_line = make_line(VoidXact, 0, 0, 0, 0, "");
    EXPECT_FALSE(validate_line(void_line));
    EXPECT_EQ(void_line.kind, VoidXact);
    EXPECT_TRUE(reports().empty());
}

TEST_F(LineValidation, UnknownKindsBecomeBadVoidLinesWithTheHintOnce) {
    // Account 99 and category 77 lie outside the tables; with an unknown kind they become 0
    // instead of a reserved entry.
    XactLine line = make_line(11, 99, 77, 2500, date_encode(1991, 1, 15), "      ");
    line.payee = "Acme Hardware Store ";
    line.number = 7;
    line.comment = 8;
    EXPECT_FALSE(validate_line(line, 2));
    EXPECT_EQ(line.kind, VoidXact);
    // The mark takes the last 4 of the 20 characters, so the first 16 of the payee remain; a
    // shorter payee is padded to 16 first.
    EXPECT_EQ(line.payee, "Acme Hardware St*BAD");
    EXPECT_EQ(line.amount, 0);
    EXPECT_EQ(line.comment, 0);
    EXPECT_EQ(line.account, 0);
    EXPECT_EQ(line.category, 0);
    EXPECT_EQ(reported(ReportKind::Error),
              std::vector<std::string>{
                  "Unknown transaction type on Jan 15; Type=11; Record#=7; Index=2"});
    EXPECT_EQ(reported(ReportKind::Warning), std::vector<std::string>{kHint});

    // The hint comes once a run; every bad line has its own error.
    for (int kind : {0, 14, -11}) {
        // The hint was already given for the line above, so these three may add errors only.
        XactLine other = make_line(kind, kChecking, kFood, 100, date_encode(1991, 2, 1), "");
        other.payee = "Short";
        EXPECT_FALSE(validate_line(other));
        EXPECT_EQ(other.kind, VoidXact);
        EXPECT_EQ(other.payee, "Short           *BAD");
        EXPECT_EQ(other.account, kChecking);  // inside the table: kept
    }
    // One error from the first line and three from the loop.
    EXPECT_EQ(reported(ReportKind::Error).size(), 4u);
    EXPECT_EQ(reported(ReportKind::Warning).size(), 1u);
}

}  // namespace
}  // namespace velkor
