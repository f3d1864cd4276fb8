/*
 * Checks the scroll box: paging, moving between cells, its key loop, its frame, the registry that
 * redraws covered boxes, and the scroll bar. A box holds no text of its own; it calls the draw
 * functions below with a line number and a screen position, so the text on the screen tells which
 * lines are shown. Most tests build a box with line_box or cell_box, move it with scroll_move or
 * scroll_run, and compare first, the top line shown, and line, the current one. Lines and columns
 * count from 1.
 */
#include "ui/scroll_box.h"

#include <gtest/gtest.h>

#include <string>

#include "support/menu_test_support.h"
#include "support/screen_harness.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_registry.h"
#include "ui/windows.h"

namespace velkor {
namespace {

using testing::ScreenHarness;

// Lines read "line N"; in cell mode each line has three cells "N.c".
void draw_line_number(ScrollBox&, int line, int row, int column, int attr) {
    put_str(row, column, static_cast<std::uint8_t>(attr), "line " + std::to_string(line) + "   ");
}

// The arguments are ordered differently from those of a line function: the second number is the
// cell within the line, and the screen column comes after the row.
void draw_numbered_cell(ScrollBox&, int line, int column, int row, int screen_column, int attr) {
    put_str(row, screen_column, static_cast<std::uint8_t>(attr),
            std::to_string(line) + "." + std::to_string(column) + " ");
}

// Every third line and the second column of line 2 cannot be chosen.
bool not_every_third(ScrollBox&, int line, int column) {
    return line % 3 != 0 && !(line == 2 && column == 2);
}

ScrollBox line_box(int visible, int lines) {
    ScrollBox box;
    // The frame's corner is at row 2, column 5, so the first line is drawn at row 3, column 6. The
    // width leaves out both borders, which puts the right one at column 26.
    box.top = 2;
    box.left = 5;
    box.width = 20;
    box.visible = visible;
    box.lines = lines;
    box.permissions = kPermitAllPages;
    box.draw_line = draw_line_number;
    return box;
}

ScrollBox cell_box(int visible, int lines) {
    ScrollBox box = line_box(visible, lines);
    box.draw_line = nullptr;
    box.draw_cell = draw_numbered_cell;
    box.mode = ScrollMode::Cell;
    box.columns = 3;
    // Offsets from box.left, with entry 0 unused because columns count from 1. Column 1 is
    // therefore at 5 + 1 = 6.
    box.column_at = {0, 1, 6, 11};
    box.active = true;
    return box;
}

// The lines shown, by the number at the start of each visible row.
std::string shown(const ScreenHarness& screen, const ScrollBox& box) {
    // Joins the first and the last visible row, eight characters each, which is enough to fix the
    // range shown.
    return screen.text(box.top + 1, box.left + 1, 8) + "|" +
           screen.text(box.top + box.visible, box.left + 1, 8);
}

TEST(ScrollBox, PagesThroughTwentyFiveLinesTenAtATime) {
    ScreenHarness screen;
    ScrollBox box = line_box(10, 25);
    scroll_draw(box);
    EXPECT_EQ(shown(screen, box), "line 1  |line 10 ");

    // The last page starts at 25 - 10 + 1 = 16, so the second PgDn stops there instead of at 21.
    // Going back, PgUp leads from 16 to 6 and then stops at 1. The steps build on each other and
    // cannot be reordered.
    const struct {
        int key;
        int first;
        const char* rows;
    } steps[] = {
        {key::PgDn, 11, "line 11 |line 20 "}, {key::PgDn, 16, "line 16 |line 25 "},
        {key::Home, 1, "line 1  |line 10 "},  {key::End, 16, "line 16 |line 25 "},
        {key::PgUp, 6, "line 6  |line 15 "},  {key::PgUp, 1, "line 1  |line 10 "},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(scroll_move(box, step.key)) << step.key;
        EXPECT_EQ(box.first, step.first) << step.key;
        EXPECT_EQ(shown(screen, box), step.rows) << step.key;
        EXPECT_GE(box.line, box.first);
        EXPECT_LT(box.line, box.first + box.visible);
    }
    EXPECT_EQ(screen.beeps(), 0);
}

TEST(ScrollBox, PageKeyAtTheEdgeMovesTheCurrentLineThenBeeps) {
    ScreenHarness screen;
    ScrollBox box = line_box(10, 25);
    box.line = 4;
    scroll_draw(box);
    EXPECT_TRUE(scroll_move(box, key::PgUp));  // already on the first page
    EXPECT_EQ(box.line, 1);
    // The first line is already current on the first page, so nothing can move: the result is
    // false and there is a beep.
    EXPECT_FALSE(scroll_move(box, key::Home));
    EXPECT_EQ(screen.beeps(), 1);
}

TEST(ScrollBox, PageKeysNeedTheOwnersPermission) {
    ScreenHarness screen;
    ScrollBox box = line_box(10, 25);
    // Only PgDn is permitted now. End is refused with a beep although there are lines further
    // down.
    box.permissions = kRequestNextScreen;
    EXPECT_FALSE(scroll_move(box, key::End));
    EXPECT_TRUE(scroll_move(box, key::PgDn));
    EXPECT_EQ(box.first, 11);
    EXPECT_EQ(screen.beeps(), 1);
}

// Filled by a plain function, so it lives outside the test, which has to clear it before use.
std::vector<std::pair<int, int>> scrolls;
void record_scroll(ScrollBox&, int old_first, int new_first) {
    scrolls.emplace_back(old_first, new_first);
}

TEST(ScrollBox, PagingStepAlignsTheFirstLineAndKeepsTheLastReachable) {
    ScreenHarness screen;
    ScrollBox box = line_box(5, 12);
    box.paging_step = 2;
    box.notify_scroll = true;
    box.on_scroll = record_scroll;
    scrolls.clear();
    // With a step of 2 the first line can be 1, 3, 5, 7 or 9, so a request for 4 comes down to 3.
    scroll_to(box, 4);
    EXPECT_EQ(box.first, 3);
    scroll_set_current(box, 12, 1);
    EXPECT_EQ(box.first, 9);  // 8 would leave line 12 out; 9 is on the step
    EXPECT_EQ(box.line, 12);
    EXPECT_EQ(scrolls, (std::vector<std::pair<int, int>>{{1, 3}, {3, 9}}));
}

TEST(ScrollBox, DownScrollsByTheLeastAmountAndSkipsCellsThatCannotBeChosen) {
    ScreenHarness screen;
    ScrollBox box = cell_box(4, 8);
    box.selectable = not_every_third;
    scroll_draw(box);
    // The colour of the current cell is taken from the screen once and then expected at each new
    // position.
    std::uint8_t current = screen.attrs(3, 6, 1)[0];
    EXPECT_NE(current, role_attr(role::Field));  // 1.1 is current

    const struct {
        int key;
        int line;
        int first;
    } steps[] = {
        {key::Down, 2, 1}, {key::Down, 4, 1}, {key::Down, 5, 2},
        {key::Down, 7, 4}, {key::Down, 8, 5}, {key::Up, 7, 5},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(scroll_move(box, step.key));
        EXPECT_EQ(box.line, step.line);
        EXPECT_EQ(box.first, step.first);
        int row = 0;
        int column = 0;
        scroll_cell_position(box, row, column);
        EXPECT_EQ(screen.text(row, column, 3), std::to_string(step.line) + ".1");
        EXPECT_EQ(screen.attrs(row, column, 1)[0], current);
    }
    // The cell that was current is back in the cell colour.
    EXPECT_EQ(screen.attrs(box.top + 8 - box.first + 1, 6, 1)[0], role_attr(role::Field));

    scroll_set_current(box, 8, 1);
    EXPECT_FALSE(scroll_move(box, key::Down));  // the last line
    EXPECT_EQ(box.line, 8);
    EXPECT_EQ(screen.beeps(), 1);
}

bool keep_down_for_owner(ScrollBox& box, int key_class) {
    if (key_class == key::Down) box.line = box.lines;
    return true;  // asks for a redraw, which a next-cell function must not
}

TEST(ScrollBox, NextCellFunctionReplacesUpAndDown) {
    ScreenHarness screen;
    ScrollBox box = cell_box(4, 8);
    box.next_cell = keep_down_for_owner;
    EXPECT_TRUE(scroll_move(box, key::Down));
    EXPECT_EQ(box.line, 8);
    EXPECT_EQ(screen.report_texts(),
              std::vector<std::string>{"Next-field function requested screen update."});
}

TEST(ScrollBox, AddressingOutsideTheBoxIsReportedAndUsesTheFirstColumn) {
    ScreenHarness screen;
    ScrollBox box = cell_box(4, 8);
    // The box has three columns; column 7 is reported and replaced by the first.
    scroll_set_current(box, 2, 7);
    EXPECT_EQ(box.column, 1);
    box.line = 6;  // not visible
    int row = 0;
    int column = 0;
    scroll_cell_position(box, row, column);
    EXPECT_EQ(row, box.top + 1);
    EXPECT_EQ(screen.report_texts(),
              (std::vector<std::string>{"Trying to address column outside of scroll box.",
                                        "Trying to address line outside of scroll box (6)."}));
}

struct RunOwner {
    std::string typed;
};

void collect_characters(ScrollBox& box, int key_class, char ch) {
    // The owner pointer carries no type, so a box with this hook must have a RunOwner as its
    // owner.
    auto& owner = *static_cast<RunOwner*>(box.owner);
    if (key_class == key::Esc) {
        *box.done = true;
        // scroll_run returns this value once the flag is set; 7 is merely a number the test can
        // recognise.
        box.result = 7;
        return;
    }
    owner.typed += key_class == key::Enter ? '|' : ch;
}

// The moves go from 1.1 to 1.2 and 1.3, down to 2.3 and left to 2.1. The owner sees only the
// characters, Enter and Esc; the keys that move add nothing to its text.
TEST(ScrollBox, RunRoutesCharactersToTheOwnerAndMovesAcrossCells) {
    ScreenHarness screen;
    RunOwner owner;
    ScrollBox box = cell_box(4, 8);
    box.selectable = not_every_third;
    box.char_hook = collect_characters;
    box.owner = &owner;
    scroll_draw(box);
    screen.type("ab");
    screen.press(key::Right);
    screen.press(key::Tab);
    screen.press(key::Tab);  // beyond the last column: beep
    screen.press(key::Down);
    screen.press(key::Left);  // 2.2 cannot be chosen: on to 2.1
    screen.press(key::Enter);
    screen.press(key::Esc);
    bool done = false;
    EXPECT_EQ(scroll_run(box, done), 7);
    EXPECT_EQ(owner.typed, "ab|");
    EXPECT_EQ(box.line, 2);
    EXPECT_EQ(box.column, 1);
    EXPECT_EQ(screen.beeps(), 1);
}

TEST(ScrollBox, FrameShowsActiveAndInactiveStylesWithTitleAndFooter) {
    ScreenHarness screen;
    ScrollBox box = line_box(3, 5);
    box.width = 12;
    box.title = " Tt ";
    box.active = true;
    scroll_frame(box);
    // Width 12 less the 4 characters of the title leaves 4 on either side; the two corners bring
    // the row to 14.
    EXPECT_EQ(screen.text(2, 5, 14), "\xC9\xCD\xCD\xCD\xCD Tt \xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(screen.attrs(2, 5, 1)[0], role_attr(role::CurrentField));
    box.active = false;
    scroll_set_footer(box, "Ft");
    // The literal is in two pieces because F is a hex digit: written together, the escape before
    // it would take in the F of the footer. The footer has 5 characters on either side, so it
    // starts at column 5 + 1 + 5 = 11.
    EXPECT_EQ(screen.text(6, 5, 14),
              "\xC0\xC4\xC4\xC4\xC4\xC4"
              "Ft\xC4\xC4\xC4\xC4\xC4\xD9");
    EXPECT_EQ(screen.attrs(6, 5, 1)[0], role_attr(role::Field));
    EXPECT_EQ(screen.attrs(6, 11, 1)[0], role_attr(role::CurrentField));
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// Changing this word without drawing makes a later redraw visible: the new word can reach the
// screen only through draw_word.
std::string shown_word = "old";

void draw_word(ScrollBox&, int, int row, int column, int attr) {
    put_str(row, column, static_cast<std::uint8_t>(attr), shown_word);
}

TEST(ScrollRegistry, RegisteredBoxIsDrawnAgainWhenAWindowOverItCloses) {
    ScreenHarness screen;
    ScrollBox box = line_box(3, 3);
    box.draw_line = draw_word;
    shown_word = "old";
    scroll_draw(box);
    ASSERT_EQ(scroll_register(box), 1);
    int window = open_window(3, 2, 4, 10, true);
    shown_word = "new";  // the owner's lines changed while covered
    // Merely putting back the saved screen would bring up the old word, so \"new\" shows that the
    // box was drawn again.
    close_window(window, true);
    EXPECT_EQ(screen.text(3, 6, 3), "new");

    // A box under a window that is still open stays as it is.
    int cover = open_window(3, 5, 4, 30, true);
    int over = open_window(4, 1, 5, 5, true);
    shown_word = "xyz";
    close_window(over, true);
    // The box is still covered by the first window, so closing the second must not draw through
    // it.
    EXPECT_NE(screen.text(4, 6, 3), "xyz");
    close_window(cover, true);
    // The registry refers to the box itself, which ends with this test. Dropping it also frees the
    // slot, and other tests count on getting slot 1.
    scroll_drop(box);
}

TEST(ScrollRegistry, HoldsFourBoxesAndMakesTheActiveOneCurrent) {
    ScreenHarness screen;
    ScrollBox boxes[5];
    boxes[0].active = true;
    EXPECT_EQ(scroll_register(boxes[0]), 1);
    boxes[1].active = true;
    // Registering an active box makes it current and takes the active mark from the box that had
    // it.
    EXPECT_EQ(scroll_register(boxes[1]), 2);
    EXPECT_EQ(current_scroll_box(), &boxes[1]);
    EXPECT_FALSE(boxes[0].active);
    EXPECT_EQ(scroll_register(boxes[2]), 3);
    EXPECT_EQ(scroll_register(boxes[3]), 4);
    // 0 means that all four slots are taken.
    EXPECT_EQ(scroll_register(boxes[4]), 0);
    // When the current box goes, an earlier one takes over and is marked active again.
    scroll_drop(boxes[1]);
    EXPECT_EQ(current_scroll_box(), &boxes[0]);
    EXPECT_TRUE(boxes[0].active);
    // This includes a box already dropped and one that was never registered, so dropping must
    // accept both.
    for (ScrollBox& box : boxes)
        scroll_drop(box);
    EXPECT_EQ(current_scroll_box(), nullptr);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// The flag is the one handed to scroll_run, so this hook works only while that loop runs.
void end_on_esc(ScrollBox& box, int key_class, char) {
    if (key_class == key::Esc) *box.done = true;
}

// Five lines of twenty shown, ended by Esc.
ScrollBox drawn_box_ended_by_esc() {
    ScrollBox box = line_box(5, 20);
    box.char_hook = end_on_esc;
    scroll_draw(box);
    return box;
}

// A turn of the wheel moves three lines as the arrow keys do; outside a
// list that scrolls (a plain get_key) it does nothing.
TEST(ScrollBox, TheMouseWheelMovesThreeLines) {
    ScreenHarness screen;
    testing::LateInput keys(screen);
    ScrollBox box = drawn_box_ended_by_esc();
    keys.wheel(4, 8, 1);
    keys.wheel(4, 8, 1);
    keys.wheel(4, 8, -1);
    keys.press(key::Esc);
    bool done = false;
    scroll_run(box, done);
    EXPECT_EQ(box.line, 4);
    EXPECT_EQ(shown(screen, box), "line 3  |line 7  ");  // down to line 7, then back up
    keys.wheel(4, 8, 1);
    keys.press(key::Enter);
    EXPECT_EQ(get_key(false).key_class, key::Enter);
    EXPECT_EQ(screen.beeps(), 0);
}

TEST(ScrollBar, ThumbFollowsTheWindowAndClicksScroll) {
    ScreenHarness screen;
    testing::LateInput keys(screen);
    ScrollBox box = drawn_box_ended_by_esc();
    // The bar right of the box: arrows on rows 3 and 7, the thumb's track
    // on rows 4 to 6.
    ASSERT_EQ(scroll_bar_add(box, 3, 5, 27), 1);
    EXPECT_EQ(screen.text(3, 27, 1), "\x1E");
    EXPECT_EQ(screen.text(7, 27, 1), "\x1F");
    EXPECT_EQ(screen.text(4, 27, 1), "\xDB");

    // The last page starts at 20 - 5 + 1 = 16, and the thumb moves to the lowest row of its track.
    scroll_move(box, key::End);
    EXPECT_EQ(screen.text(4, 27, 1), "\xB0");
    EXPECT_EQ(screen.text(6, 27, 1), "\xDB");

    // The clicks need a mode in which the buttons are listened to. The mode is shared, so the old
    // one is kept here and put back at the end.
    int mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    keys.click(3, 27);  // the upper arrow: up by a line
    keys.press(key::Esc);
    bool done = false;
    scroll_run(box, done);
    // Only the direction is checked, together with the rule that the current line stays within the
    // lines shown.
    EXPECT_LT(box.first, 16);
    EXPECT_GE(box.line, box.first);
    EXPECT_LT(box.line, box.first + box.visible);

    keys.click(4, 27);  // the top of the track: the first page
    keys.press(key::Esc);
    // Esc left the flag true in the run before, so it is cleared for the next one.
    done = false;
    scroll_run(box, done);
    EXPECT_EQ(box.first, 1);
    EXPECT_EQ(screen.text(4, 27, 1), "\xDB");
    EXPECT_EQ(shown(screen, box), "line 1  |line 5  ");
    set_mouse_mode(mode);
    // Taken off while the box still exists; a bar number of 0 then means that the box has none.
    scroll_bar_remove(box);
    EXPECT_EQ(box.bar, 0);
}

}  // namespace
}  // namespace velkor
