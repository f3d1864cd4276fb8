/*
 * Resolves typed names and numbers to positions in a small register, and checks what the user is
 * shown and asked on the way. The register is built anew before a test, and the lookups return a
 * position, kNoEntry or kEntryRefused. Where a question is expected, keys are queued before the
 * call: through ScreenAtWaits when the screen at the waits matters, through the fixture's keys
 * when an editor opens. Warnings are compared by their text afterwards.
 */
#include "setup/name_resolution.h"

#include <gtest/gtest.h>

#include <string>

#include "context/preferences.h"
#include "setup/editor_fixture.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"
#include "values/text.h"

namespace velkor {
namespace {

// Accounts Checking and Charge at 1 and 2, CASH at 5; expenses Groceries,
// Gifts and Gas at 1 to 3, the reserved ones at 4 to 6; income Salary at 1,
// "Incom Misc" at 4.
class NameResolutionTest : public EditorTest {
  protected:
    void SetUp() override {
        // The base comes first, since build() writes its register into the scratch directory that
        // the base prepares.
        EditorTest::SetUp();
        build({"Checking", "Charge"}, {"Salary"}, {"Groceries", "Gifts", "Gas"});
        // Preferences are shared by the whole process and force_unique() changes them, so the copy
        // taken here is put back in TearDown and the next test doesn't inherit the choice.
        saved_ = preferences();
    }
    void TearDown() override {
        preferences() = saved_;
        EditorTest::TearDown();
    }

    static void force_unique(bool on) { preferences().force_unique_category = on; }

  private:
    Preferences saved_;
};

constexpr LookupContext kAll = LookupContext::All;

// The first screen row holding `text` at a wait, 0 for none.
int row_showing(const ScreenAtWaits& waits, std::size_t wait, const std::string& text) {
    // Rows count from 1, which leaves 0 free to mean that no row holds the text.
    for (int r = 1; r <= 25; ++r)
        if (waits.row(wait, r).find(text) != std::string::npos) return r;
    return 0;
}

TEST_F(NameResolutionTest, AnAmbiguousAbbreviationTakesTheFirstUnlessTheUserIsAskedToChoose) {
    force_unique(false);
    // The last argument permits the question, but with the preference off the first match is still
    // taken silently.
    EXPECT_EQ(find_expense("g", kAll, false, true), 1);
    force_unique(true);
    // Now the preference is on but the argument forbids asking, so again the first match is taken;
    // the question needs both.
    EXPECT_EQ(find_expense("g", kAll, false, false), 1);
    EXPECT_EQ(find_account("ch", kAll, false, false), 1);
    EXPECT_EQ(screen.beeps(), 0);

    // Groceries has G, Gifts I and Gas A; "gr" is not ambiguous.
    ScreenAtWaits waits(screen, "a\x1b");
    // The queued "a" answers this question and gives Gas at 3. The "gr" lookup asks nothing and
    // uses up no key, so the Esc is left for "ch". That makes two waits and two beeps for three
    // lookups.
    EXPECT_EQ(find_expense("g", kAll, false, true), 3);
    EXPECT_EQ(find_expense("gr", kAll, false, true), 1);
    EXPECT_EQ(find_account("ch", kAll, false, true), kNoEntry);  // Esc leaves the choice
    EXPECT_EQ(screen.beeps(), 2);
    ASSERT_EQ(waits.waits(), 2u);
    const int message_row = row_showing(waits, 0, "Input: \"g\" is not unique.");
    // The rows below are counted from the message, so the test stops here if it was not found.
    ASSERT_GT(message_row, 1);
    EXPECT_NE(waits.row(0, message_row + 1).find("=>Groceries"), std::string::npos);
    EXPECT_NE(waits.row(0, message_row + 2).find("  Gifts"), std::string::npos);
    EXPECT_NE(waits.row(0, message_row + 3).find("  Gas"), std::string::npos);
    EXPECT_EQ(waits.first_wait_showing("Input: \"ch\" is not unique."), 1);
    // The result is -1 when no wait showed the text.
    EXPECT_NE(waits.first_wait_showing("Charge"), -1);
    EXPECT_TRUE(report_texts().empty());
}

TEST_F(NameResolutionTest, EntriesTheContextLeavesOutAreRefusedWithAWarning) {
    // A number is taken as a position: 6 is the last expense, "Cash (Net)", which is the one
    // AllButLast leaves out.
    EXPECT_EQ(find_expense("6", LookupContext::AllButLast, true, true), kEntryRefused);
    EXPECT_EQ(find_expense("cash", LookupContext::NoReserved, true, true), kEntryRefused);
    EXPECT_EQ(find_income("inc", LookupContext::NoReserved, true, true), kEntryRefused);
    EXPECT_EQ(find_account("cash", LookupContext::NoCash, true, true), kEntryRefused);
    // The same name is accepted once the context allows it and adds no warning, so five lookups
    // leave four reports.
    EXPECT_EQ(find_account("cash", kAll, true, true), 5);
    EXPECT_EQ(report_texts(), (std::vector<std::string>{
                                  "Category \"Cash (Net)\" is not allowed here.",
                                  "Category \"Cash......\" is not allowed here.",
                                  "Category \"Incom Misc\" is not allowed here.",
                                  "\"CASH\" account is not allowed here.",
                              }));
}

TEST_F(NameResolutionTest, NothingFoundOffersADefinitionThatNoDeclines) {
    // With the third argument false no definition is offered: the lookup fails without a question
    // or a beep.
    EXPECT_EQ(find_expense("xyz", kAll, false, true), kNoEntry);
    EXPECT_EQ(screen.beeps(), 0);

    ScreenAtWaits waits(screen, "\r\r");  // No is the default
    // The blank before the name is dropped before the message is made, which is why "xyz" is
    // quoted without it below.
    EXPECT_EQ(find_expense(" xyz", kAll, true, true), kNoEntry);
    EXPECT_EQ(find_account("Loan", kAll, true, true), kNoEntry);
    EXPECT_EQ(screen.beeps(), 2);
    EXPECT_EQ(waits.first_wait_showing("Can't find \"xyz\"."), 0);
    EXPECT_EQ(waits.first_wait_showing("define a new expense?"), 0);
    EXPECT_EQ(waits.first_wait_showing("Can't find \"Loan\"."), 1);
    EXPECT_EQ(waits.first_wait_showing("define a new account?"), 1);
    EXPECT_EQ(ledger().header.accounts_used, 5);
}

TEST_F(NameResolutionTest, YesOpensTheEditorAndGivesTheNewEntry) {
    // The editor opens on the name of the first blank position.
    keys.type("y");
    // Keys are used in the order queued: "y" accepts the offer, the name goes into the field where
    // the editor opens, and Esc leaves the editor. Checking and Charge fill positions 1 and 2, so
    // the new account gets 3.
    keys.type("Loan\r");
    keys.press(key::Esc);
    EXPECT_EQ(find_account("Loan", LookupContext::NoCash, true, false), 3);
    // account_at() turns the position that the lookup returned into the index of the ledger's
    // array.
    EXPECT_EQ(trim(ledger().accounts[account_at(3)].name), "Loan");

    keys.type("y");
    keys.type("Bonus\r");
    keys.press(key::Esc);
    // Salary holds income position 1, so the first blank one is 2.
    EXPECT_EQ(find_income("Bonus", LookupContext::NoReserved, true, false), 2);
    EXPECT_EQ(trim(categories(Side::Income)[income_at(2)].name), "Bonus");

    keys.type("y");  // expenses: leaving without naming one gives no entry
    keys.press(key::Esc);
    EXPECT_EQ(find_expense("Travel", LookupContext::NoReserved, true, false), kNoEntry);
    EXPECT_TRUE(report_texts().empty());
}

TEST_F(NameResolutionTest, ChooseCategoryOffersTheUsableOnesOfOneSide) {
    ScreenAtWaits waits(screen, "a\x1b");
    // The result is the position in the register, as with the lookups: "a" picks Gas, which is
    // expense 3.
    EXPECT_EQ(choose_category(Side::Expense, LookupContext::NoReserved), 3);
    EXPECT_EQ(choose_category(Side::Income, kAll), kNoEntry);
    ASSERT_EQ(waits.waits(), 2u);
    EXPECT_EQ(waits.first_wait_showing("Gas"), 0);
    // NoReserved keeps the reserved expense out of the list, while kAll lets the reserved income
    // into the second one.
    EXPECT_EQ(waits.first_wait_showing("Expen Misc"), -1);
    EXPECT_EQ(waits.first_wait_showing("Incom Misc"), 1);
}

}  // namespace
}  // namespace velkor
