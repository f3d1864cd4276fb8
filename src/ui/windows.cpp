/*
 * Keeps the stack of framed windows and draws their frames, text and separators in screen
 * coordinates. Opening a window saves the screen area under it before anything is drawn, and
 * closing it has that save buffer restored. All functions share one static stack, whose count
 * decides which window numbers are valid. Its order is also the stacking order: a higher number
 * lies over a lower one, which the frame redraw uses to leave covered cells alone.
 */
#include "ui/windows.h"

#include <algorithm>
#include <string>

#include "context/messages.h"
#include "platform/display.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"

namespace velkor {

namespace {

// Every open window holds a save buffer, so there are never more windows.
constexpr int kMaxWindows = kMaxSaveBuffers;

// The frame's top row and left column, the inner size, the save buffer and
// the separator row (0 for none).
struct Window {
    // The frame lies outside height and width: with top 5 and height 3 the text rows are 6 to 8
    // and the bottom line is on top + height + 1 = 9.
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    int buffer = 0;
    int separator = 0;
};

struct WindowStack {
    Window windows[kMaxWindows + 1];  // 1-based
    int count = 0;
};

WindowStack& stack() {
    static WindowStack open;
    return open;
}

// The result points into the stack's own array, and the slot is reused after its window closes, so
// it must not be kept across an open or close.
const Window* find(int window) {
    if (window < 1 || window > stack().count) return nullptr;
    return &stack().windows[window];
}

bool inside(int row, int col, int first_row, int last_row, int first_col, int last_col) {
    return row >= first_row && row <= last_row && col >= first_col && col <= last_col;
}

void draw_horizontal(int row, int left, int width, std::uint8_t first, std::uint8_t line,
                     std::uint8_t last) {
    std::string text(1, static_cast<char>(first));
    text.append(width, static_cast<char>(line));
    text.push_back(static_cast<char>(last));
    put_str(row, left, role_attr(role::Frame), text);
}

void draw_frame(const Window& w) {
    const int bottom = w.top + w.height + 1;
    const int right = w.left + w.width + 1;
    draw_horizontal(w.top, w.left, w.width, kWindowFrame.top_left, kWindowFrame.horizontal,
                    kWindowFrame.top_right);
    for (int row = w.top + 1; row < bottom; ++row) {
        put_char(row, w.left, role_attr(role::Frame), kWindowFrame.vertical);
        put_char(row, right, role_attr(role::Frame), kWindowFrame.vertical);
    }
    draw_horizontal(bottom, w.left, w.width, kWindowFrame.bottom_left, kWindowFrame.horizontal,
                    kWindowFrame.bottom_right);
}

}  // namespace

int open_window(int top, int height, int left, int width, bool fill) {
    // The top and left arguments name the first inner cell, with the frame one cell outside. On a
    // screen of 25 rows a height of 10 gives (25 - 10) / 2 + 1 = 8, so the frame runs from row 7
    // to row 18.
    if (top == -1) top = (kScreenRows - height) / 2 + 1;
    if (left == -1) left = (kScreenCols - width) / 2 + 1;
    const int frame_top = std::clamp(top - 1, 1, kScreenRows);
    const int frame_bottom = std::clamp(top + height, 1, kScreenRows);
    const int frame_left = std::clamp(left - 1, 1, kScreenCols);
    const int frame_right = std::clamp(left + width, 1, kScreenCols);
    const int buffer =
        scr_save(frame_top, frame_bottom - frame_top + 1, frame_left, frame_right - frame_left + 1);
    // Leaving before the count rises keeps the stack unchanged, and keeps the index below within
    // the array.
    if (buffer == 0) return 0;
    WindowStack& open = stack();
    Window& w = open.windows[++open.count];
    w.top = frame_top;
    w.left = frame_left;
    // The inner size is worked back from the clamped frame, so a window reaching past the screen
    // edge gets a smaller inside than was asked for.
    w.height = std::max(frame_bottom - frame_top - 1, 0);
    w.width = std::max(frame_right - frame_left - 1, 0);
    w.buffer = buffer;
    w.separator = 0;
    draw_frame(w);
    if (fill) {
        const std::string blank(w.width, ' ');
        for (int row = 1; row <= w.height; ++row) {
            if (w.width > 0) put_str(w.top + row, w.left + 1, role_attr(role::Interior), blank);
        }
    }
    return open.count;
}

void close_window(int window, bool redraw) {
    WindowStack& open = stack();
    if (window < 1 || window > open.count) {
        report_internal_error("Trying to close illegal window: " + std::to_string(window));
        return;
    }
    // The count drops by one whatever number is given, so only the newest window may be passed. It
    // drops before the restore, so a cover check made during it no longer counts this window.
    const int buffer = open.windows[window].buffer;
    --open.count;
    restore_buffer(buffer, redraw);
}

int window_origin(int window, int& row, int& col) {
    const Window* w = find(window);
    if (w == nullptr) return 0;
    // Taken before col becomes a screen column: in a window 20 wide, column 1 leaves 20 cells and
    // column 20 leaves 1.
    const int width_left = w->width - col + 1;
    row += w->top;
    col += w->left;
    return std::max(width_left, 0);
}

void window_text(int window, int row, int col, std::uint8_t attr, std::string_view text) {
    const Window* w = find(window);
    // Rows 0 and height + 1 are the frame lines and column 0 is the left side, so text may be
    // written over the frame.
    if (w == nullptr || row < 0 || row > w->height + 1 || col < 0) return;
    int screen_row = row;
    int screen_col = col;
    const int width_left = window_origin(window, screen_row, screen_col);
    if (width_left <= 0 || text.empty()) return;
    put_str(screen_row, screen_col, attr, text.substr(0, width_left));
}

void window_title(int window, int row, std::uint8_t attr, std::string_view text) {
    const Window* w = find(window);
    if (w == nullptr) return;
    // A title of 4 characters in a width of 10 starts at (10 - 4) / 2 + 1 = 4 and fills columns 4
    // to 7.
    const int col = (w->width - static_cast<int>(text.size())) / 2 + 1;
    window_text(window, row, col, attr, text);
}

void window_separator(int window, int row) {
    WindowStack& open = stack();
    if (window < 1 || window > open.count) return;
    Window& w = open.windows[window];
    if (row < 1 || row > w.height) return;
    // Kept so that redraw_window_frames can give this row its own end pieces instead of plain
    // frame sides.
    w.separator = row;
    draw_horizontal(w.top + row, w.left, w.width, kSeparatorLeft, kSeparatorLine, kSeparatorRight);
}

int window_count() { return stack().count; }

int window_height(int window) {
    const Window* w = find(window);
    return w ? w->height : 0;
}

int window_width(int window) {
    const Window* w = find(window);
    return w ? w->width : 0;
}

bool covered_by_later_window(int window, int first_row, int last_row, int first_col, int last_col) {
    // Only higher numbers can lie on top. The frames count as part of each window, and sharing a
    // single row and column is already an overlap.
    for (int m = std::max(window, 0) + 1; m <= stack().count; ++m) {
        const Window& w = stack().windows[m];
        if (w.top <= last_row && w.top + w.height + 1 >= first_row && w.left <= last_col &&
            w.left + w.width + 1 >= first_col)
            return true;
    }
    return false;
}

// The top and bottom lines and separator rows may carry titles and text, so
// only the sides and the separators' end pieces are drawn again, and only
// where no window above covers them.
void redraw_window_frames(int first_row, int last_row, int first_col, int last_col) {
    const std::uint8_t attr = role_attr(role::Frame);
    for (int n = 1; n <= stack().count; ++n) {
        const Window& w = stack().windows[n];
        const int bottom = w.top + w.height + 1;
        const int right = w.left + w.width + 1;
        for (int row = w.top; row <= bottom; ++row) {
            std::uint8_t left_ch = kWindowFrame.vertical;
            std::uint8_t right_ch = kWindowFrame.vertical;
            if (row == w.top) {
                left_ch = kWindowFrame.top_left;
                right_ch = kWindowFrame.top_right;
            } else if (row == bottom) {
                left_ch = kWindowFrame.bottom_left;
                right_ch = kWindowFrame.bottom_right;
            } else if (w.separator != 0 && row == w.top + w.separator) {
                left_ch = kSeparatorLeft;
                right_ch = kSeparatorRight;
            }
            // Each side is tested as a single cell, because a later window may hide one end of a
            // row and leave the other in view.
            if (inside(row, w.left, first_row, last_row, first_col, last_col) &&
                !covered_by_later_window(n, row, row, w.left, w.left)) {
                put_char(row, w.left, attr, left_ch);
            }
            if (inside(row, right, first_row, last_row, first_col, last_col) &&
                !covered_by_later_window(n, row, row, right, right)) {
                put_char(row, right, attr, right_ch);
            }
        }
    }
}

// Only the count is cleared: no area is restored and no save buffer is given back here.
void reset_windows() { stack().count = 0; }

}  // namespace velkor
