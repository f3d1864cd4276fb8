/*
 * Runs the program in a pseudo-terminal to print a quarterly cash-flow summary and checks the text
 * it leaves in a file. The fixture first builds a register and a settings file in a fresh
 * temporary directory, which is handed to the program as its home. The test then types one menu
 * key at a time, waiting for the next screen before going on, and reads the printout only after
 * the program has exited.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "register/ledger.h"
#include "support/pinned_days.h"
#include "support/pseudo_terminal.h"
#include "support/register_fixture.h"
#include "support/screen_shows.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program over a register of a calendar year whose categories have
// a quarter of actual amounts, with printouts going to VELKOR.OUT.
class CashFlowRun : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-cash-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(pty_.ok());
        // The temporary stream is destroyed at the end of this statement, so the settings are
        // written out before the program starts.
        std::ofstream(dir_ + "/VELKOR.CFG", std::ios::binary) << "Printout destination=File\r\n";
        RegisterBuilder builder(dir_ + "/VELKOR.REG", kDefaultLimits, 1991, 0);
        const int salary = builder.add_income("Salary");
        const int rent = builder.add_expense("Rent");
        const int checking = builder.add_account("Checking");
        // Amounts are in cents: three months of 300000 make the 9000.00 expected for Salary, and
        // three of 90000 the 2700.00 for Rent.
        for (int month = 1; month <= 3; ++month) {
            ledger().incomes[salary].amounts[month] = 300000;
            ledger().expenses[rent].amounts[month] = 90000;
            ledger().accounts[checking].amounts[month] = 200000;
        }
        ledger().incomes[salary].cash_flow = true;
        ledger().expenses[rent].cash_flow = true;
        builder.finish();
        close_test_register();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    ::testing::AssertionResult shows(const std::string& text, int timeout_ms = 5000) {
        return testing::screen_shows(pty_, text, timeout_ms);
    }

    // A printout that was never written reads as an empty string, so the searches in the test fail
    // rather than the read.
    std::string printed() const {
        std::ifstream file(dir_ + "/VELKOR.OUT", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::string dir_;
    PseudoTerminal pty_;
};

TEST_F(CashFlowRun, QuarterlySummaryIsPrintedToTheOutputFile) {
    ASSERT_TRUE(pty_.spawn(
        {VELKOR_BINARY},
        {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_, "VELKOR_PRINTER=/dev/null",
         testing::today_setting(testing::day_in_1991_registers())},
        dir_));
    ASSERT_TRUE(shows("Transactions"));
    pty_.send("3");
    ASSERT_TRUE(shows("print cash-Flow summary"));
    pty_.send("f");
    ASSERT_TRUE(shows("Print actual, budgeted"));
    pty_.send("a");
    ASSERT_TRUE(shows("Quarterly"));
    pty_.send("q");
    ASSERT_TRUE(shows("Print account"));
    pty_.send("y");
    ASSERT_TRUE(shows("print cash-Flow summary"));  // back on the menu
    pty_.send("1");
    ASSERT_TRUE(shows("Quit"));
    pty_.send("q");
    EXPECT_EQ(pty_.wait_exit(10000), 0);

    const std::string text = printed();
    EXPECT_NE(text.find("January 1991 - December 1991 summary printed"), std::string::npos);
    // The leading line break ties the match to the start of a printed line.
    EXPECT_NE(text.find("\r\n     Rent          2700.00                                          "
                        "$2700.00 \r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n     Salary        9000.00"), std::string::npos);
    // 9000.00 in, 2700.00 out and 6000.00 into the account.
    EXPECT_NE(text.find("\r\n     Cash Flow     6300.00"), std::string::npos);
    // Taking the account's 6000.00 from the 6300.00 above leaves 300.00.
    EXPECT_NE(text.find("\r\n     Cash Flow      300.00"), std::string::npos);
}

}  // namespace
}  // namespace velkor
