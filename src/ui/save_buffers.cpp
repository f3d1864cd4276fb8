/*
 * Keeps a stack of screen rectangles copied from the shadow screen, so that something can be drawn
 * over them and taken away again. Restoring writes the cells back through put_str, which also
 * marks them for the display, and then lets buttons, window frames and registered callbacks
 * repaint what lay in the area. Buffers are given back in the reverse order of saving.
 */
#include "ui/save_buffers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "context/messages.h"
#include "platform/display.h"
#include "ui/gadgets.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace velkor {

namespace {

constexpr int kMaxBufferBytes = kScreenRows * kScreenCols * 2;
constexpr int kUncoverSlots = 4;

// The rectangle's bounds and its cells, attribute then character, row by row.
struct SaveBuffer {
    int first_row = 0;
    int last_row = 0;
    int first_col = 0;
    int last_col = 0;
    std::vector<std::uint8_t> cells;
};

struct SaveBufferStack {
    // Slot 0 stays unused, because scr_save returns 0 for failure.
    SaveBuffer buffers[kMaxSaveBuffers + 1];  // 1-based
    int top = 0;
    UncoverRedraw uncover[kUncoverSlots] = {};
};

SaveBufferStack& stack() {
    static SaveBufferStack saved;
    return saved;
}

// Rewrites one saved row through put_str, one call per run of equal attribute.
void redraw_saved_row(int row, int first_col, const std::uint8_t* cells, int width) {
    // With attributes 7 7 7 15 15 this makes two calls: three characters at first_col and two at
    // first_col + 3.
    int start = 0;
    while (start < width) {
        const std::uint8_t attr = cells[start * 2];
        std::string run;
        int end = start;
        while (end < width && cells[end * 2] == attr) {
            run.push_back(static_cast<char>(cells[end * 2 + 1]));
            ++end;
        }
        put_str(row, first_col + start, attr, run);
        start = end;
    }
}

}  // namespace

int scr_save(int row, int rows, int col, int cols) {
    const int first_row = std::max(row, 1);
    const int last_row = std::min(row + rows - 1, kScreenRows);
    const int first_col = std::max(col, 1);
    const int last_col = std::min(col + cols - 1, kScreenCols);
    const bool empty = first_row > last_row || first_col > last_col;
    const bool off_screen =
        row < 1 || col < 1 || row + rows - 1 > kScreenRows || col + cols - 1 > kScreenCols;
    // Reported, but the clipped part is still saved: row 24 with 3 rows keeps rows 24 and 25. A
    // size of 0 inside the screen is no error and still takes a buffer, so the caller can restore
    // it like any other.
    if (rows < 0 || cols < 0 || off_screen) {
        report_internal_error("Out of range memory allocation in scr_save");
    }
    const int bytes = empty ? 0 : (last_row - first_row + 1) * (last_col - first_col + 1) * 2;
    SaveBufferStack& saved = stack();
    if (saved.top >= kMaxSaveBuffers) {
        report_warning("Could not allocate memory for windowing: bytes=" + std::to_string(bytes));
        return 0;
    }
    SaveBuffer& buffer = saved.buffers[++saved.top];
    buffer.first_row = first_row;
    // An empty rectangle gets last = first - 1 both ways, so the loops here and in restore_buffer
    // do nothing.
    buffer.last_row = empty ? first_row - 1 : last_row;
    buffer.first_col = first_col;
    buffer.last_col = empty ? first_col - 1 : last_col;
    buffer.cells.clear();
    buffer.cells.reserve(std::min(bytes, kMaxBufferBytes));
    const ScreenImage& shadow = shadow_screen();
    for (int r = buffer.first_row; r <= buffer.last_row; ++r) {
        for (int c = buffer.first_col; c <= buffer.last_col; ++c) {
            buffer.cells.push_back(shadow.attrs[ScreenImage::index(r, c)]);
            buffer.cells.push_back(shadow.chars[ScreenImage::index(r, c)]);
        }
    }
    return saved.top;
}

void restore_buffer(int n, bool redraw) {
    SaveBufferStack& saved = stack();
    // A wrong number is reported, yet any `n` from 1 to the top still takes off the top buffer,
    // not buffer `n`. Outside that range the stack is left as it was.
    if (n != saved.top) {
        report_internal_error("Restoring buffer #" + std::to_string(n));
        report_internal_error("Top buffer=" + std::to_string(saved.top));
    }
    if (n < 1 || n > saved.top) {
        report_internal_error("Trying to restore screen with illegal buffer.");
        return;
    }
    SaveBuffer& buffer = saved.buffers[saved.top];
    const int width = buffer.last_col - buffer.first_col + 1;
    for (int r = buffer.first_row; r <= buffer.last_row; ++r) {
        // Two bytes per cell: with a width of 10 the third row starts at byte 40.
        const std::uint8_t* cells = buffer.cells.data() + (r - buffer.first_row) * width * 2;
        redraw_saved_row(r, buffer.first_col, cells, width);
    }
    // The bounds are copied because the slot is free once `top` drops; a scr_save made during the
    // redraws below would overwrite it.
    const SaveBuffer area = buffer;
    buffer.cells.clear();
    --saved.top;
    if (!redraw || area.first_row > area.last_row || area.first_col > area.last_col) return;
    redraw_buttons_in(area.first_row, area.last_row, area.first_col, area.last_col);
    redraw_window_frames(area.first_row, area.last_row, area.first_col, area.last_col);
    // Last, so that a scroll box framed over its window keeps its own frame.
    for (UncoverRedraw uncover : saved.uncover) {
        if (uncover) uncover(area.first_row, area.last_row, area.first_col, area.last_col);
    }
}

int save_buffer_count() { return stack().top; }

bool add_uncover_redraw(UncoverRedraw redraw) {
    for (UncoverRedraw& slot : stack().uncover) {
        if (slot == redraw) return true;
        if (slot == nullptr) {
            slot = redraw;
            return true;
        }
    }
    return false;
}

void remove_uncover_redraw(UncoverRedraw redraw) {
    for (UncoverRedraw& slot : stack().uncover) {
        // Leaves a gap that restore_buffer skips and a later add_uncover_redraw can fill.
        if (slot == redraw) slot = nullptr;
    }
}

void reset_save_buffers() {
    SaveBufferStack& saved = stack();
    for (SaveBuffer& buffer : saved.buffers)
        buffer.cells.clear();
    // The uncover callbacks stay registered; only the saved areas are dropped.
    saved.top = 0;
}

}  // namespace velkor
