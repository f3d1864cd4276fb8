/*
 * Checks the text screen, from single writes up to sending the picture to the display. Writes land
 * in a shadow copy of characters and attributes, which the harness reads back by rows and columns
 * counted from 1. Bad positions and overlong text are reported and then corrected, not dropped.
 * The display gets the picture in batches, so its present count is tested apart from the contents.
 */
#include <gtest/gtest.h>

#include "support/screen_harness.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using testing::ScreenHarness;

TEST(PutStr, WritesBothPlanesAndReadsFillAsSpace) {
    ScreenHarness screen;
    put_str(3, 10, 0x1e, "Hello");
    put_char(3, 15, 0x70, kBackgroundFill);
    EXPECT_EQ(screen.text(3, 10, 6), "Hello ");
    EXPECT_EQ(screen.attrs(3, 10, 6),
              (std::vector<std::uint8_t>{0x1e, 0x1e, 0x1e, 0x1e, 0x1e, 0x70}));
    // text() gives the fill character as a space; only the shadow copy still tells the two apart.
    EXPECT_EQ(shadow_screen().chars[ScreenImage::index(3, 15)], kBackgroundFill);
    EXPECT_TRUE(screen.reports().empty());
}

TEST(PutStr, OutOfRangeIsReportedClampedAndClippedAtTheEdge) {
    struct Case {
        int row, col;
        const char* text;
        const char* report;
        int shown_row, shown_col;
        const char* shown;
    };
    // Rows 0 and 26 move to the nearest edge, 1 and 25, and column 0 becomes 1. From column 78
    // only three of the six characters fit, in columns 78 to 80.
    const Case cases[] = {
        {0, 5, "top", "put_str() row out of range.", 1, 5, "top"},
        {26, 5, "low", "put_str() row out of range.", 25, 5, "low"},
        {4, 0, "left", "put_str() column out of range.", 4, 1, "left"},
        {4, 78, "abcdef", "put_str() output too long.", 4, 78, "abc"},
    };
    for (const Case& c : cases) {
        // A new harness for each case keeps the report list down to the one text expected.
        ScreenHarness screen;
        put_str(c.row, c.col, 0x07, c.text);
        ASSERT_EQ(screen.report_texts(), std::vector<std::string>{c.report}) << c.text;
        // Reading stops at column 80: from column 78 it yields min(10, 81 - 78) = 3 characters, so
        // "abc" needs no padding.
        EXPECT_EQ(
            screen.text(c.shown_row, c.shown_col, 10),
            std::string(c.shown) +
                std::string(std::min(10, 81 - c.shown_col) - std::string(c.shown).size(), ' '))
            << c.text;
    }
}

// Of the 200 characters 80 are kept; the other 120 must not wrap.
TEST(PutStr, LongTextNeverReachesTheNextRow) {
    ScreenHarness screen;
    put_str(7, 1, 0x07, std::string(200, 'x'));
    EXPECT_EQ(screen.row_text(7), std::string(80, 'x'));
    EXPECT_EQ(screen.row_text(8), std::string(80, ' '));
}

TEST(Screen, ClearScrollAndRedrawRect) {
    ScreenHarness screen;
    apply_colour_set(1);
    for (int row = 1; row <= 5; ++row)
        put_str(row, 1, 0x1f, std::string(5, static_cast<char>('0' + row)));
    // Rows 2 to 5 move up by one, but only in columns 1 to 3, so row 2 reads 333 followed by its
    // own 22. The row set free at the bottom is blanked in the Normal colour.
    scroll_rect(2, 5, 1, 3, 1);
    EXPECT_EQ(screen.text(2, 1, 5), "33322");
    EXPECT_EQ(screen.text(4, 1, 5), "55544");
    EXPECT_EQ(screen.text(5, 1, 5), "   55");
    EXPECT_EQ(screen.attrs(5, 1, 1)[0], role_attr(role::Normal));
    // A negative count moves down: the 333 now on row 2 lands on row 4, and rows 2 and 3 become
    // blank.
    scroll_rect(2, 5, 1, 3, -2);
    EXPECT_EQ(screen.text(2, 1, 3), "   ");
    EXPECT_EQ(screen.text(4, 1, 3), "333");
    // Changes attributes only; the characters under the rectangle stay.
    redraw_rect(4, 4, 2, 3, 0x70);
    EXPECT_EQ(screen.attrs(4, 1, 3), (std::vector<std::uint8_t>{0x1f, 0x70, 0x70}));
    EXPECT_EQ(screen.text(4, 1, 3), "333");

    show_cursor();
    set_cursor(9, 9);
    clear_screen();
    int row = 0, col = 0;
    get_cursor(row, col);
    // Row and column packed into one number: 101 is row 1, column 1. Clearing homes the cursor and
    // also hides it.
    EXPECT_EQ(row * 100 + col, 101);
    EXPECT_FALSE(cursor_shown());
    EXPECT_EQ(screen.row_text(4), std::string(80, ' '));
    EXPECT_EQ(screen.attrs(4, 80, 1)[0], role_attr(role::Normal));
}

// Drawing reaches the display at most once per 33 ms of the display's clock,
// and always when the program waits for a key.
TEST(Screen, DrawingIsBatchedUntilInputIsAwaitedOrTimeHasPassed) {
    ScreenHarness screen;
    HeadlessDisplay& display = screen.display();
    const int before = display.present_count();
    for (int record = 1; record <= 30000; ++record) {
        display.set_clock(record / 100);  // 300 ms in all
        put_str(12, 20, 0x0f, "Record " + std::to_string(record));
    }
    // Integer division gives at most 10 and at least 8 presents for the 30000 writes.
    EXPECT_LE(display.present_count() - before, 300 / 33 + 1);
    EXPECT_GE(display.present_count() - before, 300 / 34);

    const int drawn = display.present_count();
    // The clock stands still from here on, so neither this write nor the cursor calls may cause a
    // present.
    put_str(1, 1, 0x07, "x");
    show_cursor();
    set_cursor(5, 6);
    EXPECT_EQ(display.present_count(), drawn);
    screen.type("k");
    get_key(false);  // a key was waiting: nothing is sent yet
    EXPECT_EQ(display.present_count(), drawn);
    display.set_exhausted_hook(nullptr);  // the wait ends at once, with Esc
    EXPECT_EQ(get_key(false).key_class, key::Esc);
    // One present carries both the pending x and the cursor, at row 5, column 6.
    EXPECT_EQ(display.present_count(), drawn + 1);
    EXPECT_TRUE(display.cursor_visible());
    EXPECT_EQ(display.cursor_row() * 100 + display.cursor_col(), 506);
}

TEST(Colours, SetsCopyTheirColumnAndDeriveFillAndCursor) {
    apply_colour_set(1);
    EXPECT_EQ(role_attr(role::Highlight), 0x0e);
    EXPECT_EQ(role_attr(role::Frame), 0x1f);
    EXPECT_EQ(role_attr(role::CurrentField), 0x1e);
    EXPECT_EQ(graphics_box_fill(), 0x00);
    EXPECT_EQ(cursor_attr(), 0xbe);
    apply_colour_set(2);
    EXPECT_EQ(role_attr(role::Normal), 0x6f);
    EXPECT_EQ(graphics_box_fill(), 0x66);
    EXPECT_EQ(cursor_attr(), 0xfe);
    // A number without a set selects set 0 instead of keeping set 2.
    apply_colour_set(9);
    EXPECT_EQ(current_colour_set(), 0);
    EXPECT_EQ(role_attr(role::Interior), 0x00);
}

}  // namespace
}  // namespace velkor
