#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "register/layout.h"
#include "register/record_codec.h"
#include "register/records.h"
#include "support/fixture_run.h"
#include "support/register_fixture.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program keeps a monthly set on a copy of the 2026 fixture register:
// its line typed on the set's page, then the set used for a date in March.
class StdSetsRun : public testing::FixtureRun {
  protected:
    StdSetsRun() : FixtureRun("calendar-2026.reg", testing::day_in_2026_registers()) {}

    std::vector<std::uint8_t> bytes() const { return file_bytes(register_path()); }
};

TEST_F(StdSetsRun, ASetTypedOnItsPageIsRecordedIntoItsMonth) {
    validate();
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    start(pty);
    pty.send("\x1bs");  // Alt-S
    ASSERT_TRUE(shows(pty, {"Standard Transactions Set Title", "Add to Set"}));
    pty.send("Rent\r");
    ASSERT_TRUE(shows(pty, {" 1 Rent"}));
    pty.send(
        "\x1b"
        "a");  // Alt-A: Add to Set
    ASSERT_TRUE(shows(pty, {" Set 1: Rent ", "Account: "}));
    pty.send("Checking\r");
    ASSERT_TRUE(shows(pty, {"Payee: "}));
    pty.send("Landlord\r");
    ASSERT_TRUE(shows(pty, {"Expense Category: "}));
    pty.send("rent\r");
    ASSERT_TRUE(shows(pty, {"Check Number: "}));
    pty.send("\r");
    ASSERT_TRUE(shows(pty, {"Amount: $"}));
    pty.send("1100\r");
    ASSERT_TRUE(shows(pty, {"Comment: "}));
    pty.send("\r");
    ASSERT_TRUE(shows(pty, {"Std 1", "Landlord", "Account: "}));
    pty.send("\x1b");
    ASSERT_TRUE(shows(pty, {"Standard Transactions Set Title", "Add to Set"}));
    pty.send("\tm\r");  // the Recur column: Monthly
    ASSERT_TRUE(shows(pty, {" 1 Rent", "Monthly"}));
    pty.send(
        "\x1b"
        "u");  // Alt-U: Use
    ASSERT_TRUE(shows(pty, {"Default date for this block of transactions: "}));
    pty.send("3/3/26\r");
    ASSERT_TRUE(shows(pty, {" Standard Transactions ", "3/3/26", "Landlord"}));
    pty.send("\x1b");
    ASSERT_TRUE(shows(pty, {"Record them on disk."}));
    pty.send("r");
    // The next use, 3 April, is marked due once today has reached it (the
    // pinned days are ISO dates, so their text order is their date order).
    const std::string due_mark = testing::day_in_2026_registers() >= "2026-04-03" ? "*" : " ";
    ASSERT_TRUE(shows(pty, {"Monthly     3/3/26    " + due_mark + "4/3/26"}));
    pty.send("\x1b");
    quit(pty);
    EXPECT_TRUE(checked_sound());

    const std::vector<std::uint8_t> file = bytes();
    const StdSet set = decode_std_set(ConstBytes(file.data() + kStdSetOffset, kStdSetSize));
    EXPECT_EQ(set.recurrence, -3);
    EXPECT_EQ(set.last_used, date_encode(2026, 3, 3));
    const RegisterHeader header = decode_header(ConstBytes(file.data(), kHeaderReadSize));
    const Account checking = decode_account(
        ConstBytes(file.data() + account_offset(header.limits, 1), kAccountReadSize));
    // The block's payment joins Corner Market's and the Landlord's.
    EXPECT_EQ(checking.unconfirmed_payment_count, 3);
    EXPECT_EQ(checking.unconfirmed_payment_sum, 2500 + 110000 + 110000);
}

}  // namespace
}  // namespace velkor
