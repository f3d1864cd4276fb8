/*
 * Drives the menu bar with keys and clicks queued before run() is called, then checks the menu and
 * item answered, the beeps and the screen. An F2 in the queue keeps a copy of the screen at that
 * moment, numbered from 0, which the checks read once the bar has returned. Menus, items, screen
 * rows and columns count from 1. A last test covers the choosing of hot keys on its own.
 */
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/menu_table.h"
#include "support/menu_test_support.h"
#include "support/screen_harness.h"
#include "ui/choice_keys.h"
#include "ui/colours.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::ScreenHarness;
using testing::SnapshotOnF2;

struct MenuBarTest : ::testing::Test {
    MenuBarTest() : keys(screen) {
        // The bar starts from the choice it last returned, which outlives a test, so it is put
        // back to its first-use state.
        menu_state() = MenuState{};
        apply_colour_set(1);  // every role of the bar in a colour of its own
    }

    // Runs the bar and answers the menu and item chosen.
    std::pair<int, int> run(bool restricted = false) {
        MenuState chosen = menu_bar(restricted);
        return {chosen.menu, chosen.item};
    }

    // Declared before keys, whose constructor takes it: members are built in this order.
    ScreenHarness screen;
    LateInput keys;
    SnapshotOnF2 snapshot;
};

// Screen column of each title's first character, its padding blanks included.
const int kTitleColumns[kMenuCount] = {4, 14, 32, 44, 58, 69};
// Column where the item texts begin. It does not follow from the title's: Lists starts at 53, well
// left of its title at 69, and its longest text of 27 characters ends at column 79.
const int kPulldownColumns[kMenuCount] = {5, 15, 33, 45, 56, 53};

// The menus as the user must see them, written out here rather than taken
// from the program's table, so that a slip in the table is caught.
struct ShownMenu {
    const char* title;
    std::vector<std::string> items;
    // One letter per item, in the order of items.
    const char* hot_keys;
};
const ShownMenu kShownMenus[kMenuCount] = {
    {"  File  ",
     {"change system Date", "Save register file", "Validate register file", "Change register file",
      "Quit"},
     "DSVCQ"},
    {"  Transactions  ",
     {"Enter New Transactions   Alt-E", "Standard Transactions    Alt-S",
      "View/Edit Transactions   Alt-V", "Confirm With Statement   Alt-R"},
     "ESVC"},
    {"  Reports  ",
     {"view Account Summary    Alt-A", "view Cash-flow Summary  Alt-C", "Print Account Summary",
      "print cash-Flow summary", "Sort/Unsort Categories"},
     "ACPFS"},
    {"  Analysis  ", {"View/Edit Budget", "Plot Trend vs. Budget"}, "VP"},
    {"  Setup  ",
     {"User Preferences", "Accounts", "Expenses", "Incomes", "Check Printing", "Limits",
      "New Year Carry Over", "create new Register File"},
     "UAEICLNR"},
    {"  Lists  ",
     {"View/Edit Names & Addresses", "Print Names & Addresses", "print Telephone Directory",
      "view/edit Special Occasions", "print special Occasions"},
     "VPTSO"},
};

TEST_F(MenuBarTest, TitlesStandOnRowThreeUnderTheirNumbers) {
    keys.press(key::F2);
    keys.press(key::Enter);
    EXPECT_EQ(run(), std::make_pair(2, 1));  // the first use starts on Transactions
    for (int m = 0; m < kMenuCount; ++m) {
        const std::string title = kShownMenus[m].title;
        const std::string& row3 = SnapshotOnF2::row(0, 3);
        EXPECT_EQ(row3.substr(kTitleColumns[m] - 1, title.size()), title);
        // Middle of the padded title, rounded down: File is 8 wide from column 4, so its number
        // stands at column 4 + 7 / 2 = 7, index 6 of the row.
        int middle = kTitleColumns[m] + (static_cast<int>(title.size()) - 1) / 2;
        EXPECT_EQ(SnapshotOnF2::row(0, 2)[middle - 1], '1' + m);
    }
}

TEST_F(MenuBarTest, EachPulldownListsItsItemsWithTheTablesHotKeys) {
    // Each number opens a menu and the F2 after it takes the picture, so menu m is snapshot m - 1.
    for (int m = 1; m <= kMenuCount; ++m) {
        keys.type(std::to_string(m));
        keys.press(key::F2);
    }
    keys.press(key::Enter);
    run();
    ASSERT_EQ(SnapshotOnF2::count(), kMenuCount);
    for (int m = 1; m <= kMenuCount; ++m) {
        const ShownMenu& shown = kShownMenus[m - 1];
        const Menu& menu = main_menus()[m - 1];
        std::string table_keys;
        for (const MenuItem& item : menu.items)
            table_keys += item.hot_key;
        EXPECT_EQ(menu.items.size(), shown.items.size()) << shown.title;
        EXPECT_EQ(table_keys, shown.hot_keys) << shown.title;
        // The general key chooser, given the same texts, must arrive at the letters the table
        // holds, or the two would disagree about the same menu.
        EXPECT_EQ(choose_choice_keys(shown.items).keys, shown.hot_keys) << shown.title;
        const std::vector<std::string>& texts = shown.items;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Items stand one to a row from row 5.
            const std::string& row = SnapshotOnF2::row(m - 1, 5 + static_cast<int>(i));
            EXPECT_EQ(row.substr(kPulldownColumns[m - 1] - 1, texts[i].size()), texts[i]);
        }
        // Nothing more below the last item than the pull-down's frame.
        const std::string& below = SnapshotOnF2::row(m - 1, 5 + static_cast<int>(texts.size()));
        // Each item text holds small letters, so finding none shows that the list has ended.
        EXPECT_EQ(below.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
            << shown.title;
    }
    // On the Lists menu the 'T' of "print Telephone Directory" stands out in
    // the current-field role; the current item is shown reversed.
    int t_column = kPulldownColumns[5] + 6;
    // Lists is snapshot 5 and its third item is on row 7. The T is at index 6 of the text, so at
    // column 53 + 6 = 59.
    EXPECT_EQ(SnapshotOnF2::attr(5, 7, t_column), role_attr(role::CurrentField));
    EXPECT_EQ(SnapshotOnF2::attr(5, 7, t_column + 1), role_attr(role::Field));
    EXPECT_NE(SnapshotOnF2::attr(5, 5, t_column + 1), role_attr(role::Field));
    // The open menu's title has another role than the title of a closed one.
    EXPECT_EQ(SnapshotOnF2::attr(5, 3, kTitleColumns[5]), role_attr(role::Normal));
    EXPECT_EQ(SnapshotOnF2::attr(5, 3, kTitleColumns[4]), role_attr(role::Frame));
}

TEST_F(MenuBarTest, DigitsOpenMenusAndLettersChooseItems) {
    keys.type("7");  // beeps
    keys.type("5");
    keys.press(key::F2);
    keys.type("z");  // no Setup item has Z: beeps
    // L is the sixth of Setup's hot keys, and the small letter serves as well.
    keys.type("l");
    EXPECT_EQ(run(), std::make_pair(5, 6));
    EXPECT_EQ(screen.beeps(), 2);
    EXPECT_EQ(SnapshotOnF2::row(0, 5).substr(55, 16), "User Preferences");
}

TEST_F(MenuBarTest, AltShortcutsChooseFromAnyMenu) {
    for (int m = 1; m <= kMenuCount; ++m) {
        keys.type(std::to_string(m));
        keys.alt('v');
        EXPECT_EQ(run(), std::make_pair(2, 3)) << m;
    }
    // Alt-Z belongs to no item: it beeps, and the bar goes on to take Alt-C.
    keys.alt('z');
    keys.alt('c');
    EXPECT_EQ(run(), std::make_pair(3, 2));
    EXPECT_EQ(screen.beeps(), 1);
}

TEST_F(MenuBarTest, RestrictedBarRefusesEveryAltShortcut) {
    keys.alt('e');
    keys.press(key::Enter);
    EXPECT_EQ(run(true), std::make_pair(2, 1));
    // Alt-E and Enter would both answer (2, 1), so the beep is what shows that the shortcut was
    // refused.
    EXPECT_EQ(screen.beeps(), 1);
}

TEST_F(MenuBarTest, EscGoesToQuitAndEscAgainChoosesIt) {
    keys.type("3");
    keys.press(key::Esc);
    keys.press(key::F2);
    keys.press(key::Esc);
    EXPECT_EQ(run(), std::make_pair(1, 5));
    EXPECT_EQ(screen.beeps(), 0);
}

TEST_F(MenuBarTest, F1GoesToTheFirstItemOfTheFileMenu) {
    keys.type("4");
    // Moves off the first item, so that F1 has to change the item as well as the menu.
    keys.press(key::Down);
    keys.press(key::Help);
    keys.press(key::Enter);
    EXPECT_EQ(run(), std::make_pair(1, 1));
}

TEST_F(MenuBarTest, ArrowsWrapAroundAndHomeEndPickTheOuterMenus) {
    const struct {
        std::vector<int> keys;
        std::pair<int, int> chosen;
    } cases[] = {
        {{key::Left, key::Left}, {6, 1}},  // Transactions, File, then round to Lists
        {{key::End, key::Right}, {1, 1}},  // Lists, then round to File
        {{key::Home, key::Up}, {1, 5}},    // the File menu's last item
        {{key::Home, key::Up, key::Down}, {1, 1}},
        {{key::Right, key::Down, key::Down}, {3, 3}},
    };
    for (const auto& c : cases) {
        // The cases count from Transactions, item 1; without this a case would start at the choice
        // of the one before.
        menu_state() = MenuState{};
        for (int k : c.keys)
            keys.press(k);
        keys.press(key::Enter);
        EXPECT_EQ(run(), c.chosen);
    }
    EXPECT_EQ(screen.beeps(), 0);
}

TEST_F(MenuBarTest, ClicksOpenMenusHighlightItemsAndChooseTheHighlightedOne) {
    keys.click(3, 34);  // on "Reports"
    // Row 6 is the second item's, which is not current yet, so this click only highlights it.
    keys.click(6, 40);  // its second item
    keys.press(key::F2);
    keys.click(6, 40);  // again: chosen
    EXPECT_EQ(run(), std::make_pair(3, 2));
    EXPECT_NE(SnapshotOnF2::find_row(0, "view Cash-flow Summary"), 0);
}

TEST_F(MenuBarTest, TheLastChoiceIsCurrentNextTime) {
    keys.alt('c');
    run();
    // The second run gets no key that moves, so its answer comes from what the first one left.
    keys.press(key::F2);
    keys.press(key::Enter);
    EXPECT_EQ(run(), std::make_pair(3, 2));
    EXPECT_NE(SnapshotOnF2::find_row(0, "view Cash-flow Summary"), 0);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// "Save register file" takes S. "Skip" finds S used and has no other capital, so its k at index 1
// gives K, and "save" passes over s to take A. The last two have no free character left, which
// gives '~' and place -1.
TEST(ChoiceKeys, CapitalFirstThenAnyFreeCharacterElseNone) {
    const ChoiceKeys keys = choose_choice_keys({"Save register file", "Skip", "save", "S", "ss"});
    EXPECT_EQ(keys.keys, "SKA~~");
    EXPECT_EQ(keys.places, (std::vector<int>{0, 1, 1, -1, -1}));
}

}  // namespace
}  // namespace velkor
