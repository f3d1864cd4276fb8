/*
 * Checks the option window and the layout behind it by queueing keys or clicks and comparing the
 * item, request, key class and letter that come back. Input has to be queued before
 * option_window() is called, because the call returns only when a line or request is chosen. Where
 * the picture matters, F2 pressed while the window is open takes a snapshot, read afterwards by
 * shot number and row. Items count from 1; item 0 means that the answer was a request.
 */
#include "ui/option_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/menu_test_support.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "ui/requests.h"
#include "values/text.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::ScreenHarness;
using testing::SnapshotOnF2;

// Both labels begin with S, so the second has to fall back to its k.
const std::vector<std::string> kSaveOrSkip = {"Save register file", "Skip"};

// The text of a snapshot row inside the option window's double frame.
std::string inside(int shot, int row) {
    // Only trailing blanks are trimmed, so the two-column mark, "=>" or two spaces, stays in the
    // text and can be compared.
    const std::string& text = SnapshotOnF2::row(shot, row);
    std::size_t left = text.find('\xBA');
    std::size_t right = text.rfind('\xBA');
    // A row with no bar, or with a single bar found from both ends, has nothing inside and gives
    // an empty string.
    if (left == std::string::npos || right == left) return {};
    return trim_right(text.substr(left + 1, right - left - 1));
}

// The letter comes back as it was typed: K and k both choose item 2, but the result keeps their
// case.
TEST(OptionWindow, ItemsTakeTheirFirstFreeCapitalOrLetterAsHotKey) {
    const struct {
        const char* typed;
        int item;
        char letter;
    } cases[] = {{"s", 1, 's'}, {"K", 2, 'K'}, {"k", 2, 'k'}};
    for (const auto& c : cases) {
        ScreenHarness screen;
        LateInput keys(screen);
        keys.type(c.typed);
        OptionResult result = option_window(0, 0, {}, kCentred, kCentred, {}, kSaveOrSkip);
        EXPECT_EQ(result.item, c.item) << c.typed;
        EXPECT_EQ(result.request, 0);
        EXPECT_EQ(result.letter, c.letter);
    }
}

// Esc and Tab answer at once, although the highlight stands on the first item. The letter is then
// the capital of the request's own line, Q or B, which nobody typed.
TEST(OptionWindow, RequestLinesFollowTheItemsAndAnswerTheirKeys) {
    const struct {
        int key;
        int request;
        int key_class;
        char letter;
    } cases[] = {
        {key::Esc, kRequestEscape, key::Esc, 'Q'},
        {key::Tab, kRequestBackup, key::Tab, 'B'},
    };
    for (const auto& c : cases) {
        ScreenHarness screen;
        LateInput keys(screen);
        SnapshotOnF2 snapshot;
        keys.press(key::F2);
        keys.press(c.key);
        OptionResult result = option_window(0, kRequestEscape | kRequestBackup, {}, kCentred,
                                            kCentred, "Save changes?", kSaveOrSkip);
        EXPECT_EQ(result.item, 0);
        EXPECT_EQ(result.request, c.request);
        EXPECT_EQ(result.key_class, c.key_class);
        EXPECT_EQ(result.letter, c.letter);

        int title = SnapshotOnF2::find_row(0, " OPTIONS ");
        // find_row() gives 0 when no row holds the text, so a title above row 0 proves that the
        // window was open at the snapshot.
        ASSERT_GT(title, 0);
        EXPECT_EQ(trim(inside(0, title + 1)), "Save changes?");
        EXPECT_EQ(inside(0, title + 2), "=>Save register file");
        EXPECT_EQ(inside(0, title + 3), "  Skip");
        EXPECT_EQ(inside(0, title + 4), "  backup                <TAB>");
        EXPECT_EQ(inside(0, title + 5), "  quit                  <Esc>");
        EXPECT_EQ(screen.find_row(" OPTIONS "), 0);  // the window closed
    }
}

// The highlight starts on item 1. Two Downs pass Skip and reach quit, the third beeps, Up goes
// back to Skip and Enter chooses it as item 2.
TEST(OptionWindow, HighlightMovesAndEnterChoosesIt) {
    ScreenHarness screen;
    LateInput keys(screen);
    SnapshotOnF2 snapshot;
    keys.press(key::Down);
    keys.press(key::Down);  // onto the quit line
    keys.press(key::Down);  // nothing below: beep
    keys.press(key::Up);
    keys.press(key::F2);
    keys.press(key::Enter);
    OptionResult result =
        option_window(1, kRequestEscape, {}, 6, 10, {}, kSaveOrSkip, "Q-quit VELKOR");
    EXPECT_EQ(result.item, 2);
    EXPECT_EQ(screen.beeps(), 1);
    int title = SnapshotOnF2::find_row(0, " OPTIONS ");
    EXPECT_EQ(title, 5);  // the first line on row 6
    EXPECT_EQ(inside(0, 7), "=>Skip");
    // The wording after "Q-" in the last argument takes the place of the plain "quit"; the key
    // name at the right stays.
    EXPECT_EQ(inside(0, 8), "  quit VELKOR           <Esc>");
    // Index 11 is screen column 12: the line starts in column 10 and its mark takes two columns.
    EXPECT_EQ(SnapshotOnF2::row(0, 6).find("Save"), 11u);  // column 10, after the mark
}

// Here x is nobody's hot key, and Esc and Tab are requests without permission. Each costs one beep
// and leaves the window open for the s.
TEST(OptionWindow, RefusedKeysBeep) {
    ScreenHarness screen;
    LateInput keys(screen);
    keys.type("x");
    keys.press(key::Esc);  // quit is not permitted
    keys.press(key::Tab);
    keys.type("s");
    OptionResult result = option_window(0, 0, {}, kCentred, kCentred, {}, kSaveOrSkip);
    EXPECT_EQ(result.item, 1);
    EXPECT_EQ(screen.beeps(), 3);
}

// The window adds the space bar line by itself and answers kPermitSpaceBar although the caller
// permitted nothing. Enter is refused even with the mark on that line.
TEST(OptionWindow, WithoutItemsOrRequestsItIsANoticeLeftOnlyByTheSpaceBar) {
    ScreenHarness screen;
    LateInput keys(screen);
    SnapshotOnF2 snapshot;
    keys.press(key::F2);
    keys.press(key::Enter);
    keys.press(key::Esc);
    keys.type("s ");
    OptionResult result = option_window(0, 0, {}, kCentred, kCentred, "Nothing to do.", {});
    EXPECT_EQ(result.request, kPermitSpaceBar);
    EXPECT_EQ(screen.beeps(), 3);  // Enter, Esc and 's'
    int title = SnapshotOnF2::find_row(0, " WARNING ");
    ASSERT_GT(title, 0);
    EXPECT_EQ(trim(inside(0, title + 1)), "Nothing to do.");
    EXPECT_EQ(inside(0, title + 2), "=><SpaceBar> to Continue");
}

TEST(OptionWindow, TakesEveryItemACallerHandsItAndScrolls) {
    std::vector<std::string> items;
    for (int i = 1; i <= 250; ++i)
        items.push_back("category " + std::to_string(i));
    ScreenHarness screen;
    LateInput keys(screen);
    SnapshotOnF2 snapshot;
    keys.press(key::End);  // the last page, the highlight kept in its place
    keys.press(key::End);  // the last line, quit
    keys.press(key::Up);
    keys.press(key::F2);
    keys.press(key::Enter);
    OptionResult result = option_window(0, kRequestEscape, {}, kCentred, kCentred, {}, items);
    EXPECT_EQ(result.item, 250);
    // 22 lines are shown, the last ones now: items 230 to 250 and the quit line.
    int title = SnapshotOnF2::find_row(0, " OPTIONS ");
    EXPECT_EQ(inside(0, title + 1), "  category 230");
    EXPECT_EQ(inside(0, title + 21), "=>category 250");
    EXPECT_EQ(inside(0, title + 22), "  quit                  <Esc>");
}

// Home ends the window here because kRequestFirstScreen is permitted. The space bar gives item 0,
// so a caller has to look at the request before using the item as an index.
TEST(OptionWindow, PermittedPageKeysAreRequestsAndTheSpaceBarMeansNoneOfAbove) {
    ScreenHarness screen;
    LateInput keys(screen);
    keys.press(key::Home);
    OptionResult home =
        option_window(0, kRequestFirstScreen, {}, kCentred, kCentred, {}, kSaveOrSkip);
    EXPECT_EQ(home.request, kRequestFirstScreen);
    EXPECT_EQ(home.key_class, key::Home);

    keys.type(" ");
    OptionResult none = option_window(0, kPermitSpaceBar, {}, kCentred, kCentred, {}, kSaveOrSkip);
    EXPECT_EQ(none.item, 0);
    EXPECT_EQ(none.request, kPermitSpaceBar);
}

// Short items still get 32 columns, or 35 once the space bar line is permitted. A 40-character
// item takes 44, four more than its text, but 70 characters give 77, so the margin is not
// constant.
TEST(OptionLayout, WidthFollowsTheLongestLine) {
    const struct {
        std::string item;
        int permissions;
        int width;
    } cases[] = {
        {"Short", 0, 32},
        {"Short", kPermitSpaceBar, 35},
        {std::string(40, 'x'), 0, 44},
        {std::string(70, 'x'), 0, 77},
    };
    for (const auto& c : cases) {
        OptionLayout layout = lay_out_options(0, c.permissions, {}, {c.item}, {});
        EXPECT_EQ(layout.width, c.width) << c.item;
    }
}

TEST(OptionLayout, DefaultHighlight) {
    EXPECT_EQ(lay_out_options(0, kRequestList, "Help.", kSaveOrSkip, {}).highlighted, 4);
    EXPECT_EQ(lay_out_options(2, kRequestList, "Help.", kSaveOrSkip, {}).highlighted, 3);
    EXPECT_EQ(lay_out_options(0, 0, "Help.", kSaveOrSkip, {}).highlighted, 2);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// The click both finds the line and chooses it; no Enter follows.
TEST(OptionWindow, AClickChoosesTheLineUnderThePointer) {
    testing::ScreenHarness screen;
    testing::LateInput keys(screen);
    keys.click(7, 12);  // "Skip": the first line on row 6
    OptionResult result = option_window(0, kRequestEscape, {}, 6, 10, {}, kSaveOrSkip);
    EXPECT_EQ(result.item, 2);
}

// Starts as true, so the test also fails if the calculator hook never runs.
bool num_lock_while_open = true;

TEST(OptionWindow, NumLockIsOffWhileOpenAndRestoredAfter) {
    testing::ScreenHarness screen;
    testing::LateInput keys(screen);
    set_num_lock(true);
    // F2 calls this hook while option_window() is still waiting, which lets the test read Num Lock
    // from inside the call. The earlier hook is put back afterwards because it is shared state.
    CalculatorRunner before = set_calculator([] { num_lock_while_open = num_lock(); });
    keys.press(key::F2);
    keys.type("k");
    option_window(0, 0, {}, kCentred, kCentred, {}, kSaveOrSkip);
    set_calculator(before);
    EXPECT_FALSE(num_lock_while_open);
    EXPECT_TRUE(num_lock());
}

}  // namespace
}  // namespace velkor
