/*
 * Holds the screen as a shadow image and brings the display backend up to date from it. Drawing
 * functions store cells, mark the changed spans and ask for a paced flush; flush_display passes
 * the image, the marks and the cursor to the backend and then forgets the marks. All of them share
 * one ScreenState, so a change that is stored but not marked would not be announced to the
 * display. Without a backend, drawing still updates the shadow.
 */
#include "ui/screen.h"

#include <algorithm>

#include "context/messages.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/gadgets.h"
#include "ui/key_input.h"
#include "ui/save_buffers.h"
#include "ui/windows.h"

namespace velkor {

namespace {

constexpr long long kPaceMs = 33;  // about 30 updates a second

struct ScreenState {
    ScreenImage shadow;
    ChangedSpans changed;
    // Not owned: screen_stop only drops the pointer.
    DisplayBackend* backend = nullptr;
    int cursor_row = 1;
    int cursor_col = 1;
    bool cursor_visible = false;
    // Lets a cursor move alone cause a flush when no cell has changed.
    bool cursor_changed = false;
    long long burst_start_ms = -1;  // when drawing began after the last flush, -1 for not yet
};

ScreenState& screen() {
    static ScreenState state;
    return state;
}

bool valid_cell(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}

void store(int row, int col, std::uint8_t attr, std::uint8_t ch) {
    const int at = ScreenImage::index(row, col);
    screen().shadow.chars[at] = ch;
    screen().shadow.attrs[at] = attr;
}

// Only stores and marks; flushing is left to the caller. A range whose last row lies before its
// first does nothing.
void fill_rows(int first_row, int last_row, int first_col, int last_col, std::uint8_t attr) {
    for (int row = first_row; row <= last_row; ++row) {
        for (int col = first_col; col <= last_col; ++col)
            store(row, col, attr, ' ');
        screen().changed.mark(row, first_col, last_col);
    }
}

}  // namespace

void screen_start(DisplayBackend* backend) {
    screen().backend = backend;
    screen().burst_start_ms = -1;
    // Comes before clear_screen, which fills the screen with the normal role's attribute from the
    // colours then in force. The cleared screen is only marked here and goes out with a later
    // flush.
    apply_colour_set(0);
    reset_windows();
    reset_save_buffers();
    reset_gadgets();
    reset_key_input();
    clear_screen();
}

void screen_stop() {
    apply_colour_set(0);
    reset_windows();
    reset_save_buffers();
    clear_screen();
    // Must come before the backend is dropped; otherwise the cleared screen would stay in the
    // shadow and not reach the display.
    flush_display();
    screen().backend = nullptr;
}

DisplayBackend* display_backend() { return screen().backend; }

void flush_display() {
    ScreenState& state = screen();
    if (state.backend == nullptr) {
        // With nothing to send to, the marks are dropped instead of piling up.
        state.changed.clear();
        return;
    }
    if (!state.changed.any() && !state.cursor_changed) return;
    state.backend->place_cursor(state.cursor_row, state.cursor_col, state.cursor_visible);
    state.backend->present(state.shadow, state.changed);
    // The marks are cleared only after present, which is given them to know what to send.
    state.changed.clear();
    state.cursor_changed = false;
    state.burst_start_ms = -1;
}

// The pace counts from the first drawing after a flush, not from the flush:
// what a key changes after a wait goes out in one update when the program
// waits again, while a long operation is shown about 30 times a second.
void flush_display_paced() {
    ScreenState& state = screen();
    if (state.backend == nullptr) return;
    const long long now = state.backend->now_ms();
    // If the first drawing comes at 1000 ms, one at 1020 sends nothing and one at 1033 flushes and
    // sets the start back to -1. There is no timer, so the last changes of a burst wait for a
    // further drawing or a direct flush_display.
    if (state.burst_start_ms < 0) {
        state.burst_start_ms = now;
    } else if (now - state.burst_start_ms >= kPaceMs) {
        flush_display();
    }
}

void put_str(int row, int col, std::uint8_t attr, std::string_view text) {
    if (row < 1 || row > kScreenRows) {
        report_internal_error("put_str() row out of range.");
        row = std::clamp(row, 1, kScreenRows);
    }
    if (col < 1 || col > kScreenCols) {
        report_internal_error("put_str() column out of range.");
        col = std::clamp(col, 1, kScreenCols);
    }
    // Column 78 leaves room for 3 characters, in columns 78 to 80; a longer text is reported and
    // cut.
    const int room = kScreenCols + 1 - col;
    if (static_cast<int>(text.size()) > room) {
        report_internal_error("put_str() output too long.");
        text = text.substr(0, room);
    }
    // The position has been checked by now even for an empty text. Going on would mark a span that
    // ends before it starts.
    if (text.empty()) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        store(row, col + static_cast<int>(i), attr, static_cast<std::uint8_t>(text[i]));
    }
    screen().changed.mark(row, col, col + static_cast<int>(text.size()) - 1);
    flush_display_paced();
}

void put_char(int row, int col, std::uint8_t attr, std::uint8_t ch) {
    // The length is given explicitly, so character 0 is written like any other.
    const char text[1] = {static_cast<char>(ch)};
    put_str(row, col, attr, std::string_view(text, 1));
}

void clear_screen() {
    fill_rows(1, kScreenRows, 1, kScreenCols, role_attr(role::Normal));
    hide_cursor();
    set_cursor(1, 1);
}

void scroll_rect(int first_row, int last_row, int first_col, int last_col, int count) {
    first_row = std::max(first_row, 1);
    last_row = std::min(last_row, kScreenRows);
    first_col = std::max(first_col, 1);
    last_col = std::min(last_col, kScreenCols);
    if (first_row > last_row || first_col > last_col || count == 0) return;
    const int height = last_row - first_row + 1;
    // A count beyond the height becomes the height: 10 in a rectangle of 4 rows copies nothing and
    // blanks all 4.
    const int shift = std::clamp(count, -height, height);
    ScreenImage& shadow = screen().shadow;
    const int width = last_col - first_col + 1;
    auto copy_row = [&](int from, int to) {
        std::copy_n(&shadow.chars[ScreenImage::index(from, first_col)], width,
                    &shadow.chars[ScreenImage::index(to, first_col)]);
        std::copy_n(&shadow.attrs[ScreenImage::index(from, first_col)], width,
                    &shadow.attrs[ScreenImage::index(to, first_col)]);
        screen().changed.mark(to, first_col, last_col);
    };
    if (shift > 0) {
        // Runs from the top down so that each row is read before it is overwritten. For rows 5 to
        // 10 and a shift of 2, row 7 goes to 5 and so on to 10 into 8; rows 9 and 10 are then
        // blanked.
        for (int row = first_row; row + shift <= last_row; ++row)
            copy_row(row + shift, row);
        fill_rows(last_row - shift + 1, last_row, first_col, last_col, role_attr(role::Normal));
    } else {
        // Moving down needs the opposite order, from the bottom up. Here shift is negative: with
        // -2 in rows 5 to 10, row 8 goes to 10 first, and rows 5 and 6 are blanked.
        for (int row = last_row; row + shift >= first_row; --row)
            copy_row(row + shift, row);
        fill_rows(first_row, first_row - shift - 1, first_col, last_col, role_attr(role::Normal));
    }
    flush_display_paced();
}

std::string read_screen_text(int row, int col, int length) {
    std::string text;
    // Stops at the first cell off the screen, so the result may be shorter than `length`, and is
    // empty when the starting place is itself invalid.
    for (int c = col; c < col + length && valid_cell(row, c); ++c) {
        const std::uint8_t ch = screen().shadow.chars[ScreenImage::index(row, c)];
        text.push_back(static_cast<char>(ch == kBackgroundFill ? ' ' : ch));
    }
    return text;
}

std::vector<std::uint8_t> read_screen_attrs(int row, int col, int length) {
    std::vector<std::uint8_t> attrs;
    for (int c = col; c < col + length && valid_cell(row, c); ++c) {
        attrs.push_back(screen().shadow.attrs[ScreenImage::index(row, c)]);
    }
    return attrs;
}

void redraw_rect(int first_row, int last_row, int first_col, int last_col, std::uint8_t attr) {
    for (int row = std::max(first_row, 1); row <= std::min(last_row, kScreenRows); ++row) {
        for (int col = std::max(first_col, 1); col <= std::min(last_col, kScreenCols); ++col) {
            // The characters stay as they are. Marking cell by cell means that an empty rectangle
            // marks nothing.
            screen().shadow.attrs[ScreenImage::index(row, col)] = attr;
            screen().changed.mark(row, col, col);
        }
    }
    flush_display_paced();
}

void set_cursor(int row, int col) {
    screen().cursor_row = std::clamp(row, 1, kScreenRows);
    screen().cursor_col = std::clamp(col, 1, kScreenCols);
    screen().cursor_changed = true;
}

void get_cursor(int& row, int& col) {
    row = screen().cursor_row;
    col = screen().cursor_col;
}

void hide_cursor() {
    screen().cursor_visible = false;
    screen().cursor_changed = true;
}

void show_cursor() {
    screen().cursor_visible = true;
    screen().cursor_changed = true;
}

bool cursor_shown() { return screen().cursor_visible; }

void beep() {
    // Goes straight to the backend without flushing pending drawing; silent when none is attached.
    if (screen().backend) screen().backend->bell();
}

const ScreenImage& shadow_screen() { return screen().shadow; }

void show_graphics_warning() {
    report_warning("Graphics mode requires a color (256K) EGA or VGA card. (0)");
}

}  // namespace velkor
