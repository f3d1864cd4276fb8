/*
 * Drives the creation of a VELKOR.REG by scripted keys, through new_register() or through
 * load_register() when no file is found, and checks the screens passed, the reports, the ledger
 * and the bytes left on disk. Each test builds a KeyScript that answers the screens in the order
 * they appear: warnings if a register is loaded, the creation form, the question about the period,
 * the limits form, then the last confirmations. ScreenAtWaits plays the keys and keeps the screen
 * as it was at each wait for a key, so that a test can ask at which wait a text first showed. The
 * fixture pins the date and forgets the remembered month, state that would otherwise carry over
 * from one test to the next.
 */
#include "register_screens/register_creation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/register_save.h"
#include "register_screens/creation_form.h"
#include "register_screens/register_open.h"
#include "support/files_fixture.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "values/text.h"

namespace velkor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A fixed date keeps whatever the code under test takes from the clock the same on every run.
CivilDate fixed_today() { return {1991, 3, 15}; }

// After `keys`: year 1990 from July, confirmed.
KeyScript period_july_1990(KeyScript keys = {}) {
    // Enter ends the year and the month, Alt-G is Go, and y accepts the period asked about. The
    // script is taken by value, so a caller can put earlier answers in front and chain later ones
    // behind without altering its own copy.
    keys.type("1990\rjul\r").alt('G').type("y");
    return keys;
}

// Works in the files fixture's directory with a pinned clock. The tests share the one global
// ledger, so a test that needs a register loaded calls build_loaded() itself, and the others start
// without one.
class RegisterCreationTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        forget_creation_month();  // each test starts as a new run of the program
        // The source in use before is kept for TearDown, since the setting outlives the test
        // object.
        old_today_ = set_today_source(fixed_today);
    }
    void TearDown() override {
        set_today_source(old_today_);
        FilesTest::TearDown();
    }

    // A loaded register of calendar year 1991 with one account of its own.
    void build_loaded() {
        // Fiscal year 1991 with offset 0 runs from January to December 1991. The register is left
        // open on purpose: the warnings about replacing a register come up only when one is there.
        // The bytes are kept as the reference for tests in which nothing may change.
        RegisterBuilder builder("VELKOR.REG", kDefaultLimits, 1991, 0);
        builder.add_account("Checking");
        builder.finish();
        before_ = file_bytes("VELKOR.REG");
    }

    // Positions count from 1 within a side; category_at turns them into the slot of that side's
    // table.
    static std::string name_at(Side side, int position) {
        return categories(side)[category_at(side, position)].name;
    }

    testing::ScreenHarness screen_;
    TodaySource old_today_ = nullptr;
    std::vector<std::uint8_t> before_;
};

TEST_F(RegisterCreationTest, WithoutARegisterTheNewOneIsMadeLoadedAndLaidOutAsDesigned) {
    {
        // The second Alt-G accepts the limits form with its defaults, and the space presses Ok on
        // the last screen.
        ScreenAtWaits waits(screen_, period_july_1990().alt('G').type(" ").strokes);
        new_register();
        // first_wait_showing gives -1 for a text seen at no wait and 0 for the very first one, so
        // here the form has to come up with no question before it.
        EXPECT_EQ(waits.first_wait_showing("There is already a VELKOR.REG file."), -1);
        EXPECT_EQ(waits.first_wait_showing(" Create Register File "), 0);
        // The buttons along the bottom leave the last field's label whole.
        EXPECT_EQ(waits.first_wait_showing("File Location: "), 0);
        // Later screens are checked against this index, so the test fixes their order without
        // depending on the exact number of waits.
        const int question = waits.first_wait_showing("file for July 1990 - June 1991?");
        ASSERT_GE(question, 0);
        EXPECT_GE(waits.first_wait_showing("Do you want to create a register"), question);
        const int limits = waits.first_wait_showing(" Register File Limits ");
        ASSERT_GE(limits, 0);
        EXPECT_GE(waits.first_wait_showing(" -     200"), limits);
    }
    const Ledger& l = ledger();
    ASSERT_TRUE(l.file_open);
    EXPECT_TRUE(l.register_read);
    EXPECT_FALSE(l.read_only);
    // A fiscal year carries the number of the year it ends in, and the offset counts months after
    // January: July 1990 to June 1991 gives 1991 and 6.
    EXPECT_EQ(l.header.fiscal_year, 1991);
    EXPECT_EQ(l.header.fiscal_offset, 6);
    EXPECT_EQ(l.header.limits.month_capacity, 200);
    // The cash account takes the last of the 15 default account slots. Names are padded with
    // blanks to ten characters, so the comparison includes the blanks.
    EXPECT_EQ(l.accounts[account_at(15)].name, "CASH      ");
    EXPECT_TRUE(l.accounts[account_at(15)].auto_confirm);
    EXPECT_EQ(name_at(Side::Income, 10), "Incom Misc");
    // The reserved expense categories sit at the end of the table: with 40 slots they take 38, 39
    // and 40.
    EXPECT_EQ(name_at(Side::Expense, 38), "Expen Misc");
    EXPECT_EQ(name_at(Side::Expense, 39), "Cash......");
    EXPECT_EQ(name_at(Side::Expense, 40), "Cash (Net)");
    EXPECT_FALSE(l.expenses[expense_at(39)].cash_flow);
    EXPECT_EQ(report_texts(), std::vector<std::string>{});

    // The register has to be closed before its bytes are read, and before the builder below makes
    // another one through the same ledger.
    ASSERT_TRUE(close_register());
    const std::vector<std::uint8_t> made = file_bytes("VELKOR.REG");
    EXPECT_EQ(made.size(), 34636u);
    // A register built by the test support with the same limits and period must match the created
    // one byte for byte, which covers every field the checks above leave out.
    RegisterBuilder("fixture.REG", kDefaultLimits, 1991, 6).finish();
    close_test_register();
    EXPECT_EQ(made, file_bytes("fixture.REG"));
}

TEST_F(RegisterCreationTest, ALoadedRegisterIsReplacedAfterTheWarningsWithTheLimitsTyped) {
    build_loaded();
    KeyScript keys;
    keys.type("y ");                              // create a new one; Ok to the warning
    keys.type("2000\rjan\r").alt('G').type("y");  // calendar year 2000
    // Down passes over the transactions per month, the first limit, to the number of accounts; the
    // other limits keep their defaults.
    keys.press(key::Down).type("30\r").alt('G');  // 30 accounts
    keys.type("y ");                              // destroy the old file; Ok to the periods
    {
        ScreenAtWaits waits(screen_, keys.strokes);
        new_register();
        const int warning =
            waits.first_wait_showing("Continuing with this can PERMANENTLY DESTROY all");
        EXPECT_GE(warning, 0);
        EXPECT_THAT(waits.row(warning, 5), HasSubstr("Default drive and directory."));
    }
    const Ledger& l = ledger();
    ASSERT_TRUE(l.register_read);
    EXPECT_EQ(l.header.fiscal_year, 2000);
    EXPECT_EQ(l.header.fiscal_offset, 0);
    EXPECT_EQ(l.header.limits.account_slots, 30);
    EXPECT_EQ(l.header.limits.expense_slots, 40);
    // The cash account moves with the limit to slot 30. The used count is therefore 30, although
    // slot 1 is blank and nothing of the old register's Checking is left.
    EXPECT_EQ(l.header.accounts_used, 30);
    EXPECT_EQ(l.accounts[account_at(1)].name, std::string(10, ' '));
    EXPECT_EQ(l.accounts[account_at(30)].name, "CASH      ");
    ASSERT_TRUE(close_register());
    // A register without transactions ends exactly where its record area would begin, so the size
    // follows from the four limits alone: 200 per month, 30 accounts, 10 income and 40 expense
    // categories.
    EXPECT_EQ(static_cast<std::int64_t>(file_bytes("VELKOR.REG").size()),
              record_area_offset(RegisterLimits{200, 30, 10, 40}));
}

// Up to the final question about destroying the old file, each way out must leave the old register
// open, in memory as it was and on disk byte for byte.
TEST_F(RegisterCreationTest, LeavingBeforeTheOldRegisterIsClosedChangesNothing) {
    struct Case {
        const char* what;
        KeyScript keys;
    };
    const Case cases[] = {
        {"declined", KeyScript().type("n")},
        {"creation form quit", KeyScript().type("y ").press(key::Esc)},
        {"limits form quit",
         KeyScript().type("y ").type("1990\rjul\r").alt('G').type("y").alt('Q')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that one case cannot hide what an earlier one did; before_
        // is renewed with it.
        build_loaded();
        {
            ScreenAtWaits waits(screen_, c.keys.strokes);
            new_register();
        }
        EXPECT_TRUE(ledger().file_open);
        EXPECT_EQ(ledger().header.fiscal_year, 1991);
        EXPECT_EQ(ledger().header.fiscal_offset, 0);
        EXPECT_EQ(trim(ledger().accounts[account_at(1)].name), "Checking");
        // Closing first brings any pending write to disk, where the comparison would catch it.
        close_test_register();
        EXPECT_EQ(file_bytes("VELKOR.REG"), before_);
    }
}

TEST_F(RegisterCreationTest, CreationFormRefusesBadYearsAndMonthsAndAsksAgainAfterNo) {
    KeyScript keys;
    // 1940 and 2100 lie just outside the range and 1941 is its lowest year. A refused entry stays
    // in the field, so four Backspaces clear it before the next try.
    keys.type("1940\r")
        .press(key::Backspace, 4)
        .type("2100\r")
        .press(key::Backspace, 4)
        .type("1941\r");
    // No month begins with x, while d alone is enough for December. A year from December 1941 ends
    // in November 1942, the text looked for below.
    keys.type("x\r").press(key::Backspace, 1).type("d\r").alt('G');
    keys.type("n").press(key::Esc);  // not this period; then quit the form shown again
    {
        ScreenAtWaits waits(screen_, keys.strokes);
        new_register();
        const int question = waits.first_wait_showing("November 1942?");
        ASSERT_GE(question, 0);
        // The row of the following wait is read next, so that wait has to exist. It shows the form
        // again with the month still filled in.
        ASSERT_GT(waits.waits(), static_cast<std::size_t>(question + 1));
        EXPECT_THAT(waits.row(question + 1, 10), HasSubstr("December"));
    }
    EXPECT_THAT(report_texts(), ElementsAre("Please enter four-digit year between 1941 and 2099.",
                                            "Please enter four-digit year between 1941 and 2099.",
                                            "Please enter the name of a month."));
    EXPECT_FALSE(ledger().file_open);
    EXPECT_FALSE(std::filesystem::exists("VELKOR.REG"));
}

// 2099 from July would end in 2100, a year no register holds; 2098 from July
// ends in 2099.
TEST_F(RegisterCreationTest, AFiscalYearEndingAfter2099IsRefusedWithTheYearError) {
    KeyScript keys;
    keys.type("2099\rjul\r").alt('G');
    // The refusal comes at Go, when year and month are both known, and the cursor is then back in
    // the year, where the Backspaces work.
    keys.press(key::Backspace, 4).type("2098\r").alt('G');
    keys.type("n").press(key::Esc);
    {
        ScreenAtWaits waits(screen_, keys.strokes);
        new_register();
        EXPECT_GE(waits.first_wait_showing("July 2098 - June 2099?"), 0);
        EXPECT_EQ(waits.first_wait_showing("2100?"), -1);
    }
    EXPECT_THAT(report_texts(), ElementsAre("Please enter four-digit year between 1941 and 2099."));
    EXPECT_FALSE(std::filesystem::exists("VELKOR.REG"));
}

TEST_F(RegisterCreationTest, GoWhileTheYearIsTypedAsksAboutTheTypedYear) {
    KeyScript keys;
    // There is no Enter after the year: Go itself has to take over the half-finished field.
    keys.type("1985").alt('G');
    keys.type("n").press(key::Esc);  // not this period; then quit the form shown again
    {
        ScreenAtWaits waits(screen_, keys.strokes);
        new_register();
        // The period starts in the remembered month of 1985.
        EXPECT_GE(waits.first_wait_showing(" 1985 - "), 0);
    }
    EXPECT_TRUE(report_texts().empty());
}

TEST_F(RegisterCreationTest, WithoutMemoryForTheLedgerNoRegisterIsLoaded) {
    build_loaded();
    // The gate goes in only after the old register is built, so that it refuses the new ledger's
    // memory and not the fixture's. By then the old file has been given up, which is why no
    // register at all is open at the end.
    const MemoryGate old = set_memory_gate([](std::size_t) { return false; });
    {
        ScreenAtWaits waits(screen_,
                            period_july_1990(KeyScript().type("y ")).alt('G').type("y").strokes);
        new_register();
    }
    // Restored before the checks, because the gate is global and would starve the tests that
    // follow.
    set_memory_gate(old);
    EXPECT_FALSE(ledger().file_open);
    EXPECT_FALSE(ledger().register_read);
    EXPECT_FALSE(register_file().is_open());
    EXPECT_THAT(report_texts(),
                ElementsAre("Insufficient memory to load accounts and categories - Register file "
                            "not opened."));
}

TEST_F(RegisterCreationTest, StartUpWithoutAFileCanCreateOne) {
    {
        // "Create new file"; the period, the limits, Ok to the periods table.
        KeyScript keys = period_july_1990(KeyScript().type("c"));
        ScreenAtWaits waits(screen_, keys.alt('G').type(" ").strokes);
        load_register(true);
        EXPECT_GE(waits.first_wait_showing("Cannot find: VELKOR.REG on"), 0);
        // The periods table runs in the new year's order, from July.
        const int table = waits.first_wait_showing("  Period           Transactions");
        ASSERT_GE(table, 0);
        // Rows 4 to 15 hold the twelve months, so the first must be July and the last June.
        EXPECT_EQ(waits.row(table, 4).substr(14, 4), "July");
        EXPECT_EQ(waits.row(table, 15).substr(14, 4), "June");
    }
    EXPECT_TRUE(ledger().register_read);
    EXPECT_EQ(ledger().header.fiscal_year, 1991);
    EXPECT_EQ(ledger().header.fiscal_offset, 6);
    EXPECT_EQ(file_bytes("VELKOR.REG").size(), 34636u);
}

}  // namespace
}  // namespace velkor
