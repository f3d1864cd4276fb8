/*
 * Opens, fills and closes framed windows on a simulated screen and checks both the picture and the
 * reports that misuse produces. Opening a window saves the area below it in a numbered buffer, and
 * closing it restores that buffer, so windows have to be closed in the reverse of their opening
 * order. The position given is that of the interior, with the frame one cell outside it on each
 * side. Closing also redraws the frames of windows below and calls the registered redraw
 * functions.
 */
#include "ui/windows.h"

#include <gtest/gtest.h>

#include "support/screen_harness.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using testing::ScreenHarness;

std::uint8_t char_at(int row, int col) {
    return shadow_screen().chars[ScreenImage::index(row, col)];
}

// Each row gets its own letter, from b on row 1 to z on row 25, so a row restored in the wrong
// place would show.
void paint_background() {
    for (int row = 1; row <= kScreenRows; ++row) {
        put_str(row, 1, 0x07, std::string(80, static_cast<char>('a' + row % 26)));
    }
}

// An interior of 23 by 78 plus the frame fills 25 by 80 exactly. window_origin returns the width
// and fills in row and column; 2 * 100 + 2 = 202 checks both at once.
TEST(Windows, FullScreenWindowFramesTheWholeScreen) {
    ScreenHarness screen;
    apply_colour_set(1);
    const int w = open_window(-1, 23, -1, 78, true);
    ASSERT_EQ(w, 1);
    EXPECT_EQ(char_at(1, 1), kWindowFrame.top_left);
    EXPECT_EQ(char_at(1, 80), kWindowFrame.top_right);
    EXPECT_EQ(char_at(25, 1), kWindowFrame.bottom_left);
    EXPECT_EQ(char_at(25, 80), kWindowFrame.bottom_right);
    EXPECT_EQ(char_at(12, 80), kWindowFrame.vertical);
    EXPECT_EQ(screen.attrs(1, 1, 1)[0], role_attr(role::Frame));
    EXPECT_EQ(screen.attrs(2, 2, 1)[0], role_attr(role::Interior));
    EXPECT_TRUE(screen.reports().empty());
    int row = 1, col = 1;
    EXPECT_EQ(window_origin(w, row, col), 78);
    EXPECT_EQ(row * 100 + col, 202);
}

// The size is cut from 30 by 90 to 23 by 78, the largest interior that leaves room for the frame,
// and this is not reported as an error.
TEST(Windows, OversizedWindowIsClampedToTheScreen) {
    ScreenHarness screen;
    const int w = open_window(-1, 30, -1, 90, true);
    ASSERT_NE(w, 0);
    EXPECT_EQ(char_at(1, 1), kWindowFrame.top_left);
    EXPECT_EQ(char_at(25, 80), kWindowFrame.bottom_right);
    EXPECT_EQ(window_height(w), 23);
    EXPECT_EQ(window_width(w), 78);
    EXPECT_TRUE(screen.reports().empty());
}

TEST(Windows, CloseRestoresWhatWasUnderneath) {
    ScreenHarness screen;
    paint_background();
    const std::string before = screen.row_text(10);
    const int outer = open_window(5, 10, 10, 40, true);
    const int inner = open_window(8, 3, 20, 10, true);
    window_title(inner, 0, 0x0f, "Hi");
    // The title is centred on the top frame row: the interior starts at column 20 and is 10 wide,
    // so two letters start at 20 + (10 - 2) / 2 = 24.
    EXPECT_EQ(screen.text(7, 24, 2), "Hi");
    close_window(inner, true);
    close_window(outer, true);
    EXPECT_EQ(screen.row_text(10), before);
    EXPECT_EQ(save_buffer_count(), 0);
    EXPECT_EQ(window_count(), 0);
    EXPECT_TRUE(screen.reports().empty());
}

// Closing window 1 asks for buffer 1 while buffer 2 is on top, and both numbers are reported.
// Afterwards 2 is no longer a valid window number, so the second close is reported too.
TEST(Windows, ClosingInOpeningOrderReportsTheBufferMismatch) {
    ScreenHarness screen;
    const int first = open_window(5, 5, 10, 20, true);
    const int second = open_window(7, 5, 15, 20, true);
    close_window(first, true);
    EXPECT_EQ(screen.report_texts(),
              (std::vector<std::string>{"Restoring buffer #1", "Top buffer=2"}));
    screen.clear_reports();
    close_window(second, true);
    EXPECT_EQ(screen.report_texts(), std::vector<std::string>{"Trying to close illegal window: 2"});
}

TEST(Windows, BadNumbersAreInternalErrors) {
    ScreenHarness screen;
    close_window(3, true);
    restore_buffer(0, true);
    EXPECT_EQ(screen.report_texts(),
              (std::vector<std::string>{"Trying to close illegal window: 3",
                                        "Trying to restore screen with illegal buffer."}));
    screen.clear_reports();
    const int n = scr_save(1, 1, 1, 1);
    // Only buffer 1 exists, so buffer 2 is refused, and the saved one must still be there
    // afterwards.
    restore_buffer(n + 1, true);
    EXPECT_EQ(screen.report_texts(),
              (std::vector<std::string>{"Restoring buffer #2", "Top buffer=1",
                                        "Trying to restore screen with illegal buffer."}));
    EXPECT_EQ(save_buffer_count(), 1);
}

// Window numbers rise by one from 1 until the buffers run out; then open_window answers 0 with a
// warning. The size in its text is (3 + 2) * (8 + 2) cells of two bytes, a character and an
// attribute: 100.
TEST(Windows, EighthBufferIsRefusedAsForLackOfMemory) {
    ScreenHarness screen;
    for (int n = 1; n <= kMaxSaveBuffers; ++n)
        ASSERT_EQ(open_window(2 + n, 2, 2 + n, 10, true), n);
    EXPECT_EQ(open_window(-1, 3, -1, 8, true), 0);
    ASSERT_EQ(screen.reports().size(), 1u);
    EXPECT_EQ(screen.reports()[0].kind, ReportKind::Warning);
    EXPECT_EQ(screen.reports()[0].text, "Could not allocate memory for windowing: bytes=100");
    EXPECT_EQ(window_count(), kMaxSaveBuffers);
}

// Ten rows from row 20 and twenty columns from column 70 would pass the edges at 25 and 80. The
// part on the screen is still saved, so the corner gets back its letter z and its attribute.
TEST(SaveBuffers, RectangleIsClampedToTheScreen) {
    ScreenHarness screen;
    paint_background();
    const int n = scr_save(20, 10, 70, 20);
    EXPECT_EQ(screen.report_texts(),
              std::vector<std::string>{"Out of range memory allocation in scr_save"});
    put_str(25, 71, 0x70, "0123456789");
    restore_buffer(n, false);
    EXPECT_EQ(screen.text(25, 71, 10), std::string(10, 'z'));
    EXPECT_EQ(screen.attrs(25, 80, 1)[0], 0x07);
}

// The interior spans columns 11 to 20, so text from its column 5 starts at 15 and has room for six
// letters before the frame at 21. A row below the window, a negative column and a window that is
// not open draw nothing and report nothing.
TEST(Windows, TextIsCutAtTheRightEdgeAndIgnoredOutsideTheWindow) {
    ScreenHarness screen;
    const int w = open_window(5, 3, 11, 10, true);
    window_text(w, 1, 5, 0x07, "abcdefghij");
    EXPECT_EQ(screen.text(5, 15, 7),
              "abcdef" + std::string(1, static_cast<char>(kWindowFrame.vertical)));
    window_text(w, 5, 1, 0x07, "below");
    window_text(w, 1, -1, 0x07, "left");
    window_text(w + 1, 1, 1, 0x07, "none");
    EXPECT_EQ(screen.find_row("below"), 0);
    EXPECT_EQ(screen.find_row("left"), 0);
    EXPECT_EQ(screen.find_row("none"), 0);
    window_separator(w, 2);
    EXPECT_EQ(char_at(6, 10), kSeparatorLeft);
    EXPECT_EQ(char_at(6, 15), kSeparatorLine);
    EXPECT_EQ(char_at(6, 21), kSeparatorRight);
    EXPECT_TRUE(screen.reports().empty());
}

TEST(Windows, UncoveringRedrawsWhatTheAreaHadPaintedOver) {
    ScreenHarness screen;
    const int lower = open_window(5, 10, 10, 40, true);
    window_separator(lower, 4);
    window_title(lower, 0, 0x0f, "Title");
    // Something has drawn over the lower window's side.
    put_char(8, 9, 0x07, 'X');
    // Both marks are made before the upper window opens, so they go into its saved area. Restoring
    // that area brings them back, and only redrawing the lower frame removes them.
    put_char(10, 9, 0x07, 'X');
    const int upper = open_window(3, 10, 5, 20, true);
    // Static, so that the lambda can count without a capture and still convert to a plain function
    // pointer. It is set to 0 separately because the initialiser runs just once, even if the test
    // is repeated.
    static int calls = 0;
    calls = 0;
    auto count_calls = [](int, int, int, int) { ++calls; };
    ASSERT_TRUE(add_uncover_redraw(count_calls));
    close_window(upper, true);
    remove_uncover_redraw(count_calls);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(char_at(8, 9), kSeparatorLeft);
    EXPECT_EQ(char_at(10, 9), kWindowFrame.vertical);
    EXPECT_EQ(screen.find_row("Title"), 4);
}

// Redrawing the lowest frame after the top window closes must not let its side show through the
// middle window, whose text runs over column 9 from column 5 to 15.
TEST(Windows, UncoveringLeavesTheWindowsStillOpenAboveALowerFrame) {
    ScreenHarness screen;
    open_window(5, 10, 10, 40, true);  // its left side is column 9
    const int middle = open_window(6, 6, 5, 20, true);
    window_text(middle, 3, 1, 0x07, "middle text");  // row 8, over column 9
    const int top = open_window(7, 3, 7, 10, true);
    close_window(top, true);
    EXPECT_EQ(screen.text(8, 5, 11), "middle text");
    EXPECT_TRUE(screen.reports().empty());
}

}  // namespace
}  // namespace velkor
