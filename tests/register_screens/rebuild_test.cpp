/*
 * Checks that validation rebuilds account and category figures from the transactions alone. The
 * fixture files one small set of transactions, and the tests look at the figures computed from it,
 * damage them in the file and have them restored, or refuse memory and expect the file untouched.
 * Comparing whole files byte by byte also catches changes in places no single check looks at. A
 * last test covers how wide the count columns are.
 */
#include <gtest/gtest.h>

#include "register/layout.h"
#include "register/record_io.h"
#include "register/register_save.h"
#include "register_screens/validation_table.h"
#include "support/screen_harness.h"
#include "validation_fixture.h"

namespace velkor {
namespace {

using namespace posting_register;

// A year's worth of ordinary transactions: an unconfirmed payment, a confirmed
// deposit, a split payment over two categories, a transfer into CASH and a
// payment out of CASH.
class RebuildTest : public ValidationTest {
  protected:
    void SetUp() override {
        // The base class has to set up the register before add can file anything in it.
        ValidationTest::SetUp();
        add(line(Payment, kChecking, kFood, 2500, day(1, 10), "Grocer"));
        XactLine salary = line(Deposit, kSavings, kSalary, 100000, day(2, 1));
        salary.confirmation = "ok    ";
        add(salary);
        add(line(ExpenseSplitHeader, kChecking, 0, 5000, day(3, 5), "Bank"));
        add(line(ExpenseSplitPart, kChecking, kFood, 3000, day(3, 5), "Bank"));
        add(line(ExpenseSplitPart, kChecking, kLoan, 2000, day(3, 5), "Bank"));
        add(line(TransferOut, kChecking, 0, 4000, day(4, 2), "CASH"));
        XactLine into_cash = line(TransferIn, kCash, 0, 4000, day(4, 2), "Payment (Checking)");
        into_cash.confirmation = ".auto.";
        add(into_cash);
        XactLine lunch = line(Payment, kCash, kFood, 700, day(4, 3), "Diner");
        lunch.confirmation = ".auto.";
        add(lunch);
    }
};

TEST_F(RebuildTest, FiguresComeFromTheTransactions) {
    const std::vector<std::string> rows = validate();
    const Ledger& l = ledger();
    const Account& checking = l.accounts[kChecking];
    // Counts every line on the account, including the split header and both of its parts.
    EXPECT_EQ(checking.posted_count, 5);
    EXPECT_EQ(checking.unconfirmed_payment_count, 3);  // payment, split header, transfer
    EXPECT_EQ(checking.unconfirmed_payment_sum, 2500 + 5000 + 4000);
    EXPECT_EQ(checking.amounts[1], -2500);
    // Cash flow is taken from the split's parts, not its header: the Food part of 3000 counts,
    // while the header's 5000 would have brought the Loan part in with it.
    EXPECT_EQ(checking.amounts[3], -3000);  // Loan is not in cash flow
    EXPECT_EQ(checking.amounts[4], -4000);
    EXPECT_EQ(checking.earliest_unconfirmed, day(1, 10));
    EXPECT_EQ(checking.latest_unconfirmed, day(4, 2));
    // In the recent list: everything but the two split parts.
    EXPECT_EQ(std::count_if(checking.recent.begin(), checking.recent.end(),
                            [](std::int16_t r) { return r != 0; }),
              3);

    // Nothing unconfirmed: today as both dates.
    const DayDate today = date_encode(1991, 6, 15);
    EXPECT_EQ(l.accounts[kSavings].earliest_unconfirmed, today);
    EXPECT_EQ(l.accounts[kSavings].latest_unconfirmed, today);
    EXPECT_EQ(l.accounts[kSavings].amounts[2], 100000);
    EXPECT_EQ(l.accounts[kCash].earliest_unconfirmed, today);

    EXPECT_EQ(l.expenses[kFood].posted_count, 3);
    EXPECT_EQ(l.expenses[kFood].amounts[1], 2500);
    EXPECT_EQ(l.expenses[kFood].amounts[3], 3000);
    EXPECT_EQ(l.expenses[kFood].amounts[4], 700);
    EXPECT_EQ(l.expenses[kLoan].amounts[3], 2000);
    EXPECT_EQ(l.incomes[kSalary].amounts[2], 100000);
    EXPECT_EQ(l.expenses[kCashCategory].amounts[4], 4000);
    // The net is what went into CASH less what was paid out of it under another category: 4000 -
    // 700 = 3300.
    EXPECT_EQ(l.expenses[kCashNet].amounts[4], 4000 - 700);

    EXPECT_EQ(counts(rows, 4), "1/0");  // January
    EXPECT_EQ(counts(rows, 6), "3/0");  // March
    EXPECT_EQ(counts(rows, 7), "3/0");  // April
    EXPECT_EQ(counts(rows, 19), "8/0");
    EXPECT_NE(rows[18].find("Totals"), std::string::npos);
    EXPECT_NE(rows[0].find("  Period           Transactions       Comments"), std::string::npos);
    EXPECT_TRUE(reports().empty());
}

TEST_F(RebuildTest, DamagedFiguresComeBackAsTheyWere) {
    // Brings the file to its validated state first, so that the copy is a fair target for the
    // second validation.
    validate();
    const std::vector<std::uint8_t> sound = file_bytes(path());

    Ledger& l = ledger();
    Account& checking = l.accounts[kChecking];
    checking.posted_count = 99;
    checking.unconfirmed_payment_sum = 1;
    checking.amounts[3] = 12345;
    checking.recent.fill(4);
    // Without the changed marks the damage might stay in memory; the check after saving proves
    // that it reached the file.
    checking.changed = true;
    l.expenses[kFood].amounts[1] = -7;
    l.expenses[kFood].posted_count = 0;
    l.expenses[kFood].changed = true;
    l.incomes[kSalary].amounts[2] = 0;
    l.incomes[kSalary].changed = true;
    ASSERT_TRUE(save_changes());
    ASSERT_NE(file_bytes(path()), sound);

    validate();
    EXPECT_EQ(file_bytes(path()), sound);
}

TEST_F(RebuildTest, ValidatingASoundRegisterChangesNoByte) {
    // The first run may still alter what filing left behind. Only the second has to leave the file
    // as it is.
    validate();
    const std::vector<std::uint8_t> sound = file_bytes(path());
    validate();
    EXPECT_EQ(file_bytes(path()), sound);
}

TEST_F(RebuildTest, WithoutMemoryNothingIsTouched) {
    const std::vector<std::uint8_t> before = file_bytes(path());
    // The gate refuses memory just for this one call and is put back before the checks, so that
    // they run under normal conditions.
    const MemoryGate old = set_memory_gate([](std::size_t) { return false; });
    validate_register(false);
    set_memory_gate(old);
    EXPECT_EQ(reported(ReportKind::Warning),
              std::vector<std::string>{"Insufficient free memory to validate register file."});
    EXPECT_EQ(file_bytes(path()), before);
}

TEST(ValidationTable, CountsUpToAMonthsLimitShowWhole) {
    testing::ScreenHarness screen;
    const struct {
        int count;
        // 1500 is the largest month limit the form accepts, so four columns are enough. The pair
        // 999 and 1000 checks the step from three digits to four, where a narrower field would
        // lose a digit.
        const char* shown;  // columns 36 to 39, and 51 to 54 for comments
    } cases[] = {{0, "   0"}, {7, "   7"}, {999, " 999"}, {1000, "1000"}, {1500, "1500"}};
    for (const auto& c : cases) {
        show_month_counts(1, c.count, c.count);
        EXPECT_EQ(screen.text(4, 36, 4), c.shown) << c.count;
        EXPECT_EQ(screen.text(4, 51, 4), c.shown) << c.count;
    }
}

}  // namespace
}  // namespace velkor
