#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "register/layout.h"
#include "register/record_codec.h"
#include "register/records.h"
#include "support/pseudo_terminal.h"
#include "support/register_fixture.h"
#include "support/screen_shows.h"
#include "support/shared_fixtures.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program reconciles Checking of a copy of the shared 2026 register
// against a statement that holds the January purchase and the February
// salary, and keeps the statement's balance as the account's.
class ReconcileRun : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-reconcile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        testing::copy_shared_fixture("calendar-2026.reg", dir_ + "/VELKOR.REG");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static bool shows(PseudoTerminal& pty, std::initializer_list<std::string> texts) {
        return testing::screen_shows_all(pty, texts);
    }
    Account checking_on_disk() const {
        const std::vector<std::uint8_t> bytes = file_bytes(dir_ + "/VELKOR.REG");
        const RegisterHeader header = decode_header(ConstBytes(bytes.data(), kHeaderReadSize));
        const std::int32_t at = account_offset(header.limits, 1);
        return decode_account(ConstBytes(bytes.data() + at, kAccountReadSize));
    }

    std::string dir_;
};

TEST_F(ReconcileRun, AStatementConfirmedLineByLineBecomesTheAccountsConfirmedBalance) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(pty.spawn({VELKOR_BINARY},
                          {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_}, dir_));
    ASSERT_TRUE(shows(pty, {"Analysis"}));
    pty.send("\x1br");  // Alt-R
    ASSERT_TRUE(shows(pty, {" Setup Account Confirmation ", "Which Account"}));
    pty.send("Checking\r");
    ASSERT_TRUE(shows(pty, {"Beginning Balance:   $1500.00"}));
    pty.send("\t\t4475\r");
    ASSERT_TRUE(shows(pty, {"Ending Balance:   $4475.00"}));
    pty.send("2/28/26\r");
    ASSERT_TRUE(shows(pty, {"Confirmation String: EndFeb"}));
    pty.send("\x1bg");  // Alt-G
    ASSERT_TRUE(shows(pty, {" Confirm Transactions ", "Corner Market", "Landlord"}));
    pty.send("\r");
    ASSERT_TRUE(shows(pty, {"Your:  $1475.00"}));
    pty.send("\r");
    ASSERT_TRUE(shows(pty, {"Statement balance matches your balance."}));
    pty.send("\x1b");
    ASSERT_TRUE(shows(pty, {"CONGRATULATIONS: Your account balances.", "Ok"}));
    pty.send(" ");
    ASSERT_TRUE(shows(pty, {"Analysis"}));
    pty.send("1");
    ASSERT_TRUE(shows(pty, {"Save register file"}));
    pty.send("q");
    ASSERT_EQ(pty.wait_exit(10000), 0);

    const Account checking = checking_on_disk();
    EXPECT_EQ(checking.confirmed_balance, 447500);
    EXPECT_EQ(checking.unconfirmed_payment_count, 1);
    EXPECT_EQ(checking.unconfirmed_payment_sum, 110000);
    EXPECT_EQ(checking.unconfirmed_deposit_count, 0);
}

}  // namespace
}  // namespace velkor
