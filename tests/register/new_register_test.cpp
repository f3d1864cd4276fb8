/*
 * Builds a new register file on disk and checks its raw bytes against fixed offsets, then checks
 * how accounts and categories are blanked in memory. The first test finishes a builder, closes the
 * register and reads the file back as bytes, so it sees what was written and not what the ledger
 * holds. The second works on the loaded ledger alone and shows that blanking takes a position, not
 * a slot.
 */
#include "register/new_register.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/clock.h"
#include "register/byte_fields.h"
#include "register/layout.h"
#include "support/register_fixture.h"

namespace velkor {
namespace {

using NewRegister = RegisterTest;

CivilDate fixed_today() { return {1991, 3, 15}; }

TEST_F(NewRegister, WorkedExampleFileAndReservedEntries) {
    // The date source is swapped before finish() because today's date ends up in the file. It is
    // put back straight after, so that later tests get the previous source.
    TodaySource old = set_today_source(fixed_today);
    RegisterBuilder(path(), RegisterLimits{200, 15, 10, 40}, 1991, 6).finish();
    set_today_source(old);
    close_test_register();

    auto bytes = file_bytes(path());
    // The size follows from the limits: accounts start at 22926, 15 of 234 bytes bring the end to
    // 26436, 10 incomes of 164 bytes to 28076, and 40 expenses of 164 bytes to 34636.
    ASSERT_EQ(bytes.size(), 34636u);
    EXPECT_EQ(get_int16(bytes, 0), 0);      // no records
    EXPECT_EQ(get_int16(bytes, 2), -1991);  // the year, negated for a July start
    EXPECT_EQ(get_int16(bytes, 34), 6);
    EXPECT_EQ(get_int16(bytes, 26), 10);
    EXPECT_EQ(get_int16(bytes, 28), 40);
    EXPECT_EQ(get_int16(bytes, 30), 15);
    EXPECT_EQ(get_int16(bytes, 52), 0);
    EXPECT_EQ(get_int16(bytes, 54), 100);
    EXPECT_EQ(get_int16(bytes, 3696), 199);  // frequent payees: replacement position
    EXPECT_EQ(get_text(bytes, 3698, 20), std::string(20, ' '));
    EXPECT_EQ(get_text(bytes, 2844, 40), std::string(40, ' '));           // standard set 1
    EXPECT_EQ(get_text(bytes, 160 + 40 + 22, 10), std::string(10, ' '));  // sibling entry 1
    EXPECT_EQ(bytes[160 + 22], 0);                                        // entry 0 untouched

    const int account = 22926;
    // CASH takes the last of the 15 account slots, hence 14 entries after the first.
    const int cash = account + 234 * 14;
    EXPECT_EQ(get_text(bytes, cash + 185, 10), "CASH      ");
    EXPECT_EQ(get_int16(bytes, cash + 106), 1);  // defined
    EXPECT_EQ(get_int16(bytes, cash + 196), 0);  // no cash flow
    EXPECT_EQ(get_int16(bytes, cash + 198), 1);  // auto-confirm
    EXPECT_EQ(get_int16(bytes, cash + 200), 15);
    EXPECT_EQ(get_int16(bytes, cash + 202), 15);
    const DayDate march15 = 18764;  // 15 March 1991
    EXPECT_EQ(get_int16(bytes, account + 134), march15);
    EXPECT_EQ(get_int16(bytes, account + 106), 0);

    struct Reserved {
        int offset;
        const char* name;
        int cash_flow;
    };
    // Reserved categories sit at the end of their tables: the tenth income, and the 38th to 40th
    // expenses.
    const Reserved reserved[] = {{26436 + 164 * 9, "Incom Misc", 1},
                                 {28076 + 164 * 37, "Expen Misc", 1},
                                 {28076 + 164 * 38, "Cash......", 0},
                                 {28076 + 164 * 39, "Cash (Net)", 1}};
    for (const Reserved& r : reserved) {
        EXPECT_EQ(get_text(bytes, r.offset + 118, 10), r.name);
        EXPECT_EQ(get_int16(bytes, r.offset + 146), 1) << r.name;
        EXPECT_EQ(get_int16(bytes, r.offset + 142), r.cash_flow) << r.name;
    }
    // An unused category is undefined but already counts towards cash flow.
    const int blank_expense = 28076;
    EXPECT_EQ(get_int16(bytes, blank_expense + 146), 0);
    EXPECT_EQ(get_int16(bytes, blank_expense + 142), 1);
    EXPECT_EQ(get_text(bytes, blank_expense + 129, 12), std::string(12, ' '));
    EXPECT_EQ(get_text(bytes, blank_expense + 108, 5), std::string(5, ' '));
}

TEST_F(NewRegister, BlankingKeepsTheSlotAtItsPosition) {
    RegisterBuilder builder(path());
    Ledger& l = ledger();
    // Position 2 shows slot 5.
    l.accounts[2].order_map = 5;
    l.accounts[5].name = "Old       ";
    l.accounts[5].confirmed_balance = 700;
    l.accounts[5].order_map = 2;
    // The argument is a position: it leads through order_map to slot 5, which is cleared and gets
    // 2 as its reverse_map.
    blank_account(2);
    EXPECT_EQ(l.accounts[5].reverse_map, 2);
    EXPECT_EQ(l.accounts[5].order_map, 2);  // its own order map is untouched
    EXPECT_EQ(l.accounts[5].name, std::string(10, ' '));
    EXPECT_EQ(l.accounts[5].confirmed_balance, 0);
    EXPECT_TRUE(l.accounts[5].changed);

    l.incomes[3].cash_flow = false;
    l.incomes[3].tax_code = "/X1  ";
    blank_category(Side::Income, 3);
    EXPECT_TRUE(l.incomes[3].cash_flow);
    EXPECT_EQ(l.incomes[3].tax_code, std::string(5, ' '));
    EXPECT_EQ(l.incomes[3].reverse_map, 3);
}

}  // namespace
}  // namespace velkor
