/*
 * Runs the pick list from scripted keys against a small register and checks what was pasted, what
 * was highlighted and what the screen showed. The keys are queued before pick_list is called,
 * because it handles input itself and returns only when the list closes. It returns true when Esc
 * ends it and false when the paste function closes it. F2 takes a snapshot on the way, so the
 * screen can be examined after the list is gone.
 */
#include "ui/pick_list.h"

#include <gtest/gtest.h>

#include <string>

#include "register/ledger.h"
#include "setup/ledger_pick_source.h"
#include "support/menu_test_support.h"
#include "support/register_fixture.h"
#include "support/screen_harness.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::ScreenHarness;
using testing::SnapshotOnF2;

// The paste function is a plain function without access to the fixture, so it leaves its result in
// these two variables. SetUp clears them, or one test would see the paste of another.
std::string pasted;
int pasted_number = 0;

bool record_paste(PickList&, std::string_view name, int number) {
    pasted = std::string(name);
    pasted_number = number;
    return false;  // the list closes
}

class PickListTest : public RegisterTest {
  protected:
    void SetUp() override {
        RegisterTest::SetUp();
        RegisterBuilder builder(path());
        builder.add_account("Checking");
        builder.add_expense("Gas");
        builder.add_expense("Rent");
        builder.add_expense("Groceries");
        builder.add_income("Salary");
        builder.finish();
        pasted.clear();
        pasted_number = 0;
        list.source = &ledger_pick_source();
        list.kind = PickKind::Expenses;
        list.title = " Expenses ";
        list.rows = 3;
        list.columns = 2;
        list.paste = record_paste;
    }

    // The entry highlighted when the list was closed.
    std::string highlighted() {
        // The list keeps its grid, row and column after it closes. A position without an entry
        // gives null, reported here as an empty name.
        const PickEntry* entry = pick_entry_at(list.grid, list.row, list.column);
        return entry ? entry->name : "";
    }

    // The order of these members matters: keys is built from screen, so screen has to be declared
    // first.
    ScreenHarness screen;
    LateInput keys{screen};
    PickList list;
};

TEST_F(PickListTest, TypeAheadHighlightsTheFirstNameStartingWithTheText) {
    SnapshotOnF2 snapshot;
    keys.type("g");
    keys.press(key::F2);
    keys.type("ro");
    keys.press(key::F2);
    keys.type("z");  // nothing starts with "Groz": beep, the highlight stays
    keys.press(key::Enter);
    EXPECT_FALSE(pick_list(list));
    EXPECT_EQ(screen.beeps(), 1);
    EXPECT_EQ(pasted, "Groceries");
    EXPECT_EQ(pasted_number, 3);
    // 'g' found Gas first; the search text took the name's letter case.
    EXPECT_NE(SnapshotOnF2::row(0, 1).find(" Expenses  G"), std::string::npos);
    EXPECT_NE(SnapshotOnF2::row(1, 1).find(" Expenses  Gro"), std::string::npos);
}

TEST_F(PickListTest, GridShowsNumberedEntriesTopToBottom) {
    SnapshotOnF2 snapshot;
    keys.press(key::F2);
    keys.press(key::Esc);
    EXPECT_TRUE(pick_list(list));
    // Six expenses in two columns of three rows; the reserved three keep the
    // last positions of the 40.
    EXPECT_EQ(SnapshotOnF2::row(0, 2).substr(1, 17), "  1 Gas          ");
    EXPECT_EQ(SnapshotOnF2::row(0, 3).substr(1, 14), "  2 Rent      ");
    EXPECT_EQ(SnapshotOnF2::row(0, 2).substr(40, 14), " 38 Expen Misc");
    EXPECT_TRUE(pasted.empty());
}

TEST_F(PickListTest, BackspaceShortensTheSearchAndArrowsMoveTheHighlight) {
    keys.type("r");  // Rent
    keys.press(key::Backspace);
    // Right leaves the column with entries 1 to 3 for the one with the reserved 38 to 40, so the
    // highlight ends on a reserved name.
    keys.press(key::Right);
    keys.press(key::Down);
    keys.press(key::Esc);
    EXPECT_TRUE(pick_list(list));
    EXPECT_EQ(list.search, "");
    EXPECT_EQ(highlighted(), "Cash (Net)");
}

TEST_F(PickListTest, AllThreeTablesSideBySideWithHeadingsAndBalances) {
    list.kind = PickKind::All;
    list.rows = 6;
    list.show_balances = true;
    // The amount is in cents: 12345 is shown as $123.45. With headings on row 2 the first entries
    // move down to row 3.
    ledger().accounts[account_at(1)].confirmed_balance = 12345;
    SnapshotOnF2 snapshot;
    keys.press(key::F2);
    keys.type("sal");
    keys.press(key::Enter);
    EXPECT_FALSE(pick_list(list));
    EXPECT_EQ(pasted, "Salary");
    const std::string& headings = SnapshotOnF2::row(0, 2);
    EXPECT_EQ(headings.substr(5, 8), "Accounts");
    EXPECT_EQ(headings.substr(31, 8), "Expenses");
    EXPECT_EQ(headings.substr(57, 7), "Incomes");
    EXPECT_EQ(SnapshotOnF2::row(0, 3).substr(1, 25), "  1 Checking      $123.45");
}

TEST_F(PickListTest, TypeAheadFindsEntriesByNumberAndNamesThatTheTextExtends) {
    keys.type("38");  // "3" is Groceries, "38" the reserved Expen Misc below the rows shown
    keys.press(key::Enter);
    EXPECT_FALSE(pick_list(list));
    EXPECT_EQ(pasted, "Expen Misc");
    EXPECT_EQ(pasted_number, 38);

    list.kind = PickKind::Accounts;
    // The same list is run a second time. Its search starts afresh, as the text checked below
    // holds nothing of the earlier 38.
    keys.type("checkings");
    keys.press(key::Enter);
    EXPECT_FALSE(pick_list(list));
    EXPECT_EQ(pasted, "Checking");
    EXPECT_EQ(list.search, " Checkings");  // the name's case, the extra letter kept
    EXPECT_EQ(screen.beeps(), 0);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST_F(PickListTest, F1ExplainsHowToPasteOrJustShowsANotice) {
    SnapshotOnF2 snapshot;
    // One pass with a paste function and one without; each takes one snapshot while the answer to
    // F1 is on the screen. The space is meant for that answer, and Esc then ends the list itself.
    for (PickPaste paste : {record_paste, PickPaste{nullptr}}) {
        list.paste = paste;
        keys.press(key::Help);
        keys.press(key::F2);
        keys.type(" ");
        keys.press(key::Esc);
        EXPECT_TRUE(pick_list(list));
    }
    ASSERT_EQ(SnapshotOnF2::count(), 2);
    // find_row gives 0 when no row of the snapshot holds the text.
    EXPECT_NE(SnapshotOnF2::find_row(0, "To paste an item highlight it"), 0);
    EXPECT_NE(SnapshotOnF2::find_row(1, " WARNING "), 0);
    EXPECT_EQ(SnapshotOnF2::find_row(1, "To paste"), 0);
}

}  // namespace
}  // namespace velkor
