/*
 * Runs change_limits against a small register on disk, with the user's keystrokes scripted in
 * advance. The fixture copies the records and month indexes right after building, and tests that
 * resize the register compare them with what is there afterwards. Other tests cover limits that
 * are too low, quitting, and a failed memory allocation. The final test calls repair_positions
 * directly on a small table, without a register or a screen.
 */
#include "register_screens/limits_change.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/process_exit.h"
#include "register/header_io.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "register/relocation.h"
#include "support/key_script.h"
#include "support/register_fixture.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

class LimitsChangeTest : public RegisterTest {
  protected:
    // Checking and Food, and transactions in January, February and March.
    void build() {
        // Nine payments of 100 to 900 are spread over three months by i % 3, so January gets i =
        // 0, 3 and 6. Those with i = 0, 4 and 8 also carry a comment.
        RegisterBuilder builder(path(), kDefaultLimits, 1991, 0);
        checking_ = builder.add_account("Checking");
        const int food = builder.add_expense("Food");
        for (int i = 0; i < 9; ++i) {
            Xact x;
            x.amount = 100 * (i + 1);
            x.account = static_cast<std::int16_t>(checking_);
            x.category = static_cast<std::int16_t>(food);
            x.kind = 4;  // payment
            x.date = date_encode(1991, 1 + i % 3, 1 + i);
            x.payee = fit("Payee " + std::to_string(i), 20);
            builder.add_xact(x, i % 4 == 0 ? "note " + std::to_string(i) : "");
        }
        builder.finish();
        // Record numbers start at 1 while records_ starts at 0, so record n is kept at n - 1. The
        // raw bytes are kept, so that a later comparison covers whole records and not just decoded
        // fields.
        for (int n = 1; n <= ledger().header.record_count; ++n) {
            RecordBytes bytes;
            ASSERT_TRUE(read_record_bytes(n, bytes));
            records_.push_back(bytes);
        }
        for (int slot : {1, 2, 3}) {
            MonthIndex index;
            ASSERT_GE(read_month_index(slot, index), 0);
            // Only the first count entries are meaningful, so the unused tail of the array is left
            // out of the copy and of the later comparison.
            months_.push_back(std::vector<std::int16_t>(index.records.begin(),
                                                        index.records.begin() + index.count));
        }
    }

    // Needs the copies made by build. Record numbers must survive a change of limits, because the
    // month indexes refer to records by number: a record that moved in the file has to be found
    // under its old number with the same bytes.
    void expect_transactions_kept() {
        ASSERT_EQ(static_cast<int>(records_.size()), ledger().header.record_count);
        for (int n = 1; n <= ledger().header.record_count; ++n) {
            RecordBytes bytes;
            ASSERT_TRUE(read_record_bytes(n, bytes));
            EXPECT_EQ(bytes, records_[static_cast<size_t>(n - 1)]) << "record " << n;
        }
        for (int slot : {1, 2, 3}) {
            MonthIndex index;
            ASSERT_GE(read_month_index(slot, index), 0);
            EXPECT_EQ(std::vector<std::int16_t>(index.records.begin(),
                                                index.records.begin() + index.count),
                      months_[static_cast<size_t>(slot - 1)])
                << "month " << slot;
        }
    }

    testing::ScreenHarness screen_;
    int checking_ = 0;
    std::vector<RecordBytes> records_;
    std::vector<std::vector<std::int16_t>> months_;
};

TEST_F(LimitsChangeTest, EveryRegionMovesToWhereTheNewLimitsPutIt) {
    // form holds the keys typed in the limits form, and limits what should result, in the order
    // transactions per month, accounts, income categories, expense categories.
    struct Case {
        const char* what;
        KeyScript form;
        RegisterLimits limits;
    };
    const Case cases[] = {
        {"more transactions and accounts: the records move up",
         KeyScript().type("250\r20\r"),
         {250, 20, 10, 40}},
        {"one more income category: a move shorter than the records",
         KeyScript().press(key::Down, 2).type("11\r"),
         {200, 15, 11, 40}},
        {"fewer transactions: the records move down", KeyScript().type("50\r"), {50, 15, 10, 40}},
    };
    // Pins the date for the whole loop; the old source is put back after the last case.
    const TodaySource old_today = set_today_source([] { return CivilDate{1991, 6, 15}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        KeyScript keys = KeyScript().press(key::Enter).type("y");  // Proceed; a backup exists
        keys.strokes.insert(keys.strokes.end(), c.form.strokes.begin(), c.form.strokes.end());
        {
            // The inner block ends the scripted screen before the results are examined. Alt-G
            // accepts the form, and the final blank answers one more wait for a key.
            ScreenAtWaits waits(screen_, keys.alt('G').type(" ").strokes);
            change_limits();
        }
        const Ledger& l = ledger();
        EXPECT_EQ(l.header.limits.month_capacity, c.limits.month_capacity);
        EXPECT_EQ(l.header.limits.account_slots, c.limits.account_slots);
        EXPECT_EQ(l.header.limits.income_slots, c.limits.income_slots);
        // Extra slots do not count as used: with 20 account slots there are still 15 in use, and
        // CASH stays at position 15 instead of moving to the last slot.
        EXPECT_EQ(l.header.accounts_used, 15);
        EXPECT_EQ(l.header.income_used, 10);
        // An exact length catches both a tail left over after the records move down and records
        // cut off after they move up.
        EXPECT_EQ(register_file().length(),
                  record_area_offset(c.limits) + kRecordSize * l.header.record_count);
        expect_transactions_kept();
        EXPECT_EQ(trim(l.accounts[account_at(1)].name), "Checking");
        EXPECT_EQ(l.accounts[account_at(15)].name, "CASH      ");
        EXPECT_EQ(l.incomes[income_at(10)].name, "Incom Misc");
        EXPECT_EQ(l.expenses[expense_at(40)].name, "Cash (Net)");
        EXPECT_EQ(l.accounts[checking_].posted_count, 9);
        // build appends to these vectors, so the next case would otherwise be compared with this
        // case's copies. The register is closed as well, since the next build uses the same path.
        records_.clear();
        months_.clear();
        close_test_register();
    }
    set_today_source(old_today);
}

TEST_F(LimitsChangeTest, LimitsBelowWhatTheRegisterHoldsAreRaisedToIt) {
    build();
    const std::vector<std::uint8_t> before = file_bytes(path());
    KeyScript keys = KeyScript().press(key::Enter).type("y");
    keys.press(key::Down).type("5\r").alt('G');  // 5 accounts: 15 are in use
    keys.alt('Q');                               // the adjusted form, quit
    {
        ScreenAtWaits waits(screen_, keys.strokes);
        change_limits();
        // The last wait is the form shown again.
        ASSERT_GE(waits.waits(), 1u);
        // The raised value has to be visible to the user before anything is accepted, so the row
        // is read from the last screen shown while waiting for a key.
        EXPECT_NE(waits.row(waits.waits() - 1, 9).find("Accounts: 15 "), std::string::npos)
            << waits.row(waits.waits() - 1, 9);
    }
    std::vector<std::string> texts;
    for (const auto& [kind, text] : reports())
        texts.push_back(text);
    EXPECT_EQ(texts, std::vector<std::string>{
                         "One or more limit(s) was adjusted to be within allowed range."});
    EXPECT_EQ(ledger().header.limits.account_slots, 15);
    // Closing comes before the comparison, so that anything written on closing would show up as a
    // difference in the file.
    close_test_register();
    EXPECT_EQ(file_bytes(path()), before);
}

TEST_F(LimitsChangeTest, GoAtOnceShrinksToWhatIsHeldAndKeepsEveryPosition) {
    build();
    Ledger& l = ledger();
    // Ten accounts in use, CASH at position 10; Savings in slot 12 shows at
    // position 2; slot 3 shows at position 14.
    l.header.accounts_used = 10;
    l.accounts[15].name = std::string(10, ' ');
    l.accounts[15].defined = false;
    l.accounts[10].name = "CASH      ";
    l.accounts[10].defined = true;
    l.accounts[12].name = "Savings   ";
    l.accounts[12].defined = true;
    // Writes both directions of the mapping, slot to position and position to slot. Each must stay
    // the inverse of the other, which is why the calls below come in pairs: slots 2 and 12 trade
    // positions, and so do slots 3 and 14.
    const auto place = [&](int slot, int position) {
        l.accounts[slot].reverse_map = static_cast<std::int16_t>(position);
        l.accounts[position].order_map = static_cast<std::int16_t>(slot);
    };
    place(12, 2);
    place(2, 12);
    place(3, 14);
    place(14, 3);
    ASSERT_TRUE(write_tables());
    ASSERT_TRUE(write_header());
    KeyScript keys = KeyScript().press(key::Enter).type("y").alt('G').type(" ");
    {
        ScreenAtWaits waits(screen_, keys.strokes);
        change_limits();
    }
    // Ten accounts are in use, yet the limit stops at 12 because Savings is defined in slot 12 and
    // slots are not renumbered.
    EXPECT_EQ(l.header.limits.account_slots, 12);
    // Slots are numbered from 1, so twelve of them need thirteen elements.
    ASSERT_EQ(l.accounts.size(), 13u);
    // Slot 3 showed at position 14, which no longer exists, so it must have been given a free
    // position from 1 to 12. Checking both directions also rules out two slots sharing one
    // position.
    for (int slot = 1; slot <= 12; ++slot) {
        const int position = l.accounts[slot].reverse_map;
        EXPECT_TRUE(position >= 1 && position <= 12) << slot;
        EXPECT_EQ(account_at(position), slot) << slot;
    }
    EXPECT_EQ(trim(l.accounts[account_at(2)].name), "Savings");
    EXPECT_EQ(l.accounts[account_at(10)].name, "CASH      ");
    EXPECT_EQ(trim(l.accounts[account_at(1)].name), "Checking");
    EXPECT_EQ(register_file().length(), record_area_offset(RegisterLimits{200, 12, 10, 40}) +
                                            kRecordSize * l.header.record_count);
    expect_transactions_kept();
}

// Lives outside the test because a lambda without captures can reach it here. It starts at -1, so
// a value of 0 or more shows that the exit hook ran.
int exit_status = -1;

TEST_F(LimitsChangeTest, QuittingAfterAFailedAllocationEndsTheProgram) {
    build();
    const ExitHook old_exit = set_exit_hook([](int status) { exit_status = status; });
    // Set after build, so that the register itself can still be built. From here until the old
    // gate returns, requests put to the gate are refused.
    const MemoryGate old_gate = set_memory_gate([](std::size_t) { return false; });
    KeyScript keys = KeyScript().press(key::Enter).type("y");
    // Alt-G starts the change, which fails for lack of memory and brings the form back; Alt-Q then
    // leaves it. The exit hook records the status in place of ending the test run.
    keys.type("250\r").alt('G').alt('Q');
    {
        ScreenAtWaits waits(screen_, keys.strokes);
        change_limits();
        // The form shown again has limits of 0 in its side column.
        ASSERT_GE(waits.waits(), 1u);
        EXPECT_NE(waits.row(waits.waits() - 1, 8).find("  3      0"), std::string::npos)
            << waits.row(waits.waits() - 1, 8);
    }
    set_memory_gate(old_gate);
    set_exit_hook(old_exit);
    ASSERT_FALSE(reports().empty());
    EXPECT_EQ(reports().back().second, "Program exiting due to memory allocation failure.");
    EXPECT_GE(exit_status, 0);
}

TEST(RepairPositions, SlotsThatStayEndAtPositionsThatStay) {
    // Five slots shrink to three; slot 2 shows at position 5, slot 5 at 2.
    std::vector<Category> table(6);
    // Indexed by slot, with element 0 unused. Slot 5 is dropped, which frees position 2, while
    // slot 2 stays but sits at position 5, beyond the new end. The repair should therefore bring
    // slot 2 to position 2 and leave slots 1 and 3 alone.
    const int positions[] = {0, 1, 5, 3, 4, 2};
    for (int slot = 1; slot <= 5; ++slot) {
        table[slot].reverse_map = static_cast<std::int16_t>(positions[slot]);
        table[positions[slot]].order_map = static_cast<std::int16_t>(slot);
    }
    for (int slot = 1; slot <= 3; ++slot)
        repair_positions(table, slot, 3, 5);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_LE(table[slot].reverse_map, 3) << slot;
        EXPECT_EQ(table[table[slot].reverse_map].order_map, slot) << slot;
    }
    EXPECT_EQ(table[2].reverse_map, 2);
}

}  // namespace
}  // namespace velkor
