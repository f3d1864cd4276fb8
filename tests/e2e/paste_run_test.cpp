#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "register/layout.h"
#include "register/record_codec.h"
#include "register/records.h"
#include "support/fixture_run.h"
#include "support/register_fixture.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program over a copy of the 2026 fixture register: a payee typed in
// one run is offered by the frequent-payee list in the next.
class PasteRun : public testing::FixtureRun {
  protected:
    PasteRun() : FixtureRun("calendar-2026.reg", testing::day_in_2026_registers()) {}

    static void answer(PseudoTerminal& pty, std::initializer_list<std::string> screen,
                       const std::string& keys) {
        ASSERT_TRUE(shows(pty, screen)) << *screen.begin();
        pty.send(keys + "\r");
    }

    // Starts the program, opens Alt-E and leaves it at the Payee step of
    // a line on Checking dated 10 March.
    void start_entry(PseudoTerminal& pty) {
        start(pty);
        pty.send(
            "\x1b"
            "e");  // Alt-E
        answer(pty, {" Enter Transactions ", "Account: Checking"}, "");
        answer(pty, {"Date: "}, "3/10/26");
        ASSERT_TRUE(shows(pty, {"Payee: ", "Frequent"}));
    }
    // Leaves the entry at the next Account step, and the program.
    static void leave(PseudoTerminal& pty) {
        ASSERT_TRUE(shows(pty, {"Corner Market", "Account: Checking"}));
        pty.send("\x1b");
        quit(pty);
    }

    // The frequent payee of that name as the file holds it.
    FrequentPayee payee_on_disk(const std::string& name) const {
        const std::vector<std::uint8_t> bytes = file_bytes(register_path());
        const int count = bytes[kPayeeHeaderOffset] | (bytes[kPayeeHeaderOffset + 1] << 8);
        for (int p = 0; p < count; ++p) {
            const FrequentPayee payee = decode_payee(ConstBytes(
                bytes.data() + kPayeeEntriesOffset + p * kPayeeEntrySize, kPayeeEntrySize));
            if (payee.payee == name) return payee;
        }
        ADD_FAILURE() << "no frequent payee " << name;
        return {};
    }
};

TEST_F(PasteRun, APayeeTypedInOneRunIsPastedFromTheFrequentListInTheNext) {
    validate();
    PseudoTerminal first;
    ASSERT_TRUE(first.ok());
    start_entry(first);
    first.send("Corner Market\r");
    answer(first, {"Expense Category: "}, "gro");
    answer(first, {"Check Number: "}, "");
    answer(first, {"Amount: $"}, "12.50");
    answer(first, {"Comment: "}, "");
    leave(first);
    EXPECT_TRUE(checked_sound());

    // The register's own Corner Market of January, which the entry keeps its
    // amount from, and this one.
    const FrequentPayee market = payee_on_disk("Corner Market       ");
    EXPECT_EQ(market.use_count, 2);
    EXPECT_EQ(market.amount, 2500);

    PseudoTerminal again;
    ASSERT_TRUE(again.ok());
    start_entry(again);
    again.send("cor..\r");  // the frequent payees, opened on the best match
    ASSERT_TRUE(
        shows(again, {" Frequent Payees ", "Corner Market         Groceries", "Quit Paste"}));
    again.send("\r");  // pasted: the category and the amount follow as defaults
    answer(again, {"Expense Category: Groceries"}, "");
    answer(again, {"Check Number: "}, "");
    answer(again, {"Amount: $25.00"}, "");
    answer(again, {"Comment: "}, "");
    leave(again);
    EXPECT_TRUE(checked_sound());

    EXPECT_EQ(payee_on_disk("Corner Market       ").use_count, 3);
}

}  // namespace
}  // namespace velkor
