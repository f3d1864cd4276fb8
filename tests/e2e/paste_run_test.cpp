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

    std::vector<FrequentPayee> payees_on_disk() const {
        const std::vector<std::uint8_t> bytes = file_bytes(register_path());
        const int count = bytes[kPayeeHeaderOffset] | (bytes[kPayeeHeaderOffset + 1] << 8);
        std::vector<FrequentPayee> payees;
        for (int p = 0; p < count; ++p)
            payees.push_back(decode_payee(ConstBytes(
                bytes.data() + kPayeeEntriesOffset + p * kPayeeEntrySize, kPayeeEntrySize)));
        return payees;
    }
};

TEST_F(PasteRun, APayeeTypedInOneRunIsPastedFromTheFrequentListInTheNext) {
    PseudoTerminal first;
    ASSERT_TRUE(first.ok());
    start_entry(first);
    first.send("Corner Market\r");
    answer(first, {"Expense Category: "}, "gro");
    answer(first, {"Check Number: "}, "");
    answer(first, {"Amount: $"}, "12.50");
    answer(first, {"Comment: "}, "");
    leave(first);

    std::vector<FrequentPayee> payees = payees_on_disk();
    ASSERT_EQ(payees.size(), 1u);
    EXPECT_EQ(payees[0].payee, "Corner Market       ");
    EXPECT_EQ(payees[0].use_count, 1);
    EXPECT_EQ(payees[0].amount, 1250);

    PseudoTerminal again;
    ASSERT_TRUE(again.ok());
    start_entry(again);
    again.send("cor..\r");  // the frequent payees, opened on the best match
    ASSERT_TRUE(
        shows(again, {" Frequent Payees ", "Corner Market         Groceries", "Quit Paste"}));
    again.send("\r");  // pasted: the category and the amount follow as defaults
    answer(again, {"Expense Category: Groceries"}, "");
    answer(again, {"Check Number: "}, "");
    answer(again, {"Amount: $12.50"}, "");
    answer(again, {"Comment: "}, "");
    leave(again);

    payees = payees_on_disk();
    ASSERT_EQ(payees.size(), 1u);
    EXPECT_EQ(payees[0].use_count, 2);
}

}  // namespace
}  // namespace velkor
