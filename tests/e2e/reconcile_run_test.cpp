/*
 * Drives the program through one account confirmation, then decodes the account from the register
 * file to see that the result was kept. Each key goes out only after the screen shows that the one
 * before was taken, and the file is read after the program has been quit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "register/layout.h"
#include "register/record_codec.h"
#include "register/records.h"
#include "support/fixture_run.h"
#include "support/register_fixture.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program reconciles Checking of a copy of the 2026 fixture register
// against a statement that holds the January purchase and the February
// salary, and keeps the statement's balance as the account's.
class ReconcileRun : public testing::FixtureRun {
  protected:
    ReconcileRun() : FixtureRun("calendar-2026.reg", testing::day_in_2026_registers()) {}

    Account checking_on_disk() const {
        const std::vector<std::uint8_t> bytes = file_bytes(register_path());
        const RegisterHeader header = decode_header(ConstBytes(bytes.data(), kHeaderReadSize));
        // An account's place in the file depends on the limits in its header, so the header is
        // decoded first; Checking is account 1.
        const std::int32_t at = account_offset(header.limits, 1);
        return decode_account(ConstBytes(bytes.data() + at, kAccountReadSize));
    }
};

TEST_F(ReconcileRun, AStatementConfirmedLineByLineBecomesTheAccountsConfirmedBalance) {
    validate();
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    start(pty);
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
    // Confirms the Corner Market line: 1500.00 - 25.00 = 1475.00. The next Enter takes the salary
    // of 3000.00, which reaches the statement's 4475.00 and leaves the Landlord's line open.
    pty.send("\r");
    ASSERT_TRUE(shows(pty, {"Your:  $1475.00"}));
    pty.send("\r");
    ASSERT_TRUE(shows(pty, {"Statement balance matches your balance."}));
    pty.send("\x1b");
    ASSERT_TRUE(shows(pty, {"CONGRATULATIONS: Your account balances.", "Ok"}));
    pty.send(" ");
    ASSERT_TRUE(shows(pty, {"Analysis"}));
    pty.send(
        "\x1b"
        "a");  // Alt-A: the account summary shows the statement
    // The Landlord's open payment is the whole difference between the two balances: 4475.00 -
    // 1100.00 = 3375.00.
    ASSERT_TRUE(
        shows(pty, {" Account Summary - ", "$3375.00              $4475.00          2/28/26",
                    "$0.00   (  0)      $1100.00 (  1)    2/3/26      2/3/26"}));
    pty.send("\x1b");
    quit(pty);
    EXPECT_TRUE(checked_sound());

    const Account checking = checking_on_disk();
    // Amounts in the file are whole cents, so $4475.00 is 447500.
    EXPECT_EQ(checking.confirmed_balance, 447500);
    EXPECT_EQ(checking.unconfirmed_payment_count, 1);
    EXPECT_EQ(checking.unconfirmed_payment_sum, 110000);
    EXPECT_EQ(checking.unconfirmed_deposit_count, 0);
}

}  // namespace
}  // namespace velkor
