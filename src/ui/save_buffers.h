#pragma once

namespace velkor {

// Saved rectangles of the screen, a stack of at most 7, numbered from 1 in
// the order they were saved; the highest number is the top buffer.
constexpr int kMaxSaveBuffers = 7;

// Saves the rectangle's cells (clamped to the screen) into a new top buffer.
// Returns its number, or 0 with a warning when no buffer is left.
int scr_save(int row, int rows, int col, int cols);

// Puts the top buffer's cells back and frees it; `n` must be the top number.
// With `redraw`, whatever the area may have painted over is drawn again too
// (push buttons, the registered redraws, window frames); without it the
// caller is about to redraw.
void restore_buffer(int n, bool redraw);

int save_buffer_count();

// Drawing that a restored area may have covered and that is redrawn after it
// (scroll bars, form fields): called with the restored rectangle.
using UncoverRedraw = void (*)(int first_row, int last_row, int first_col, int last_col);
// False when all slots are taken (4).
bool add_uncover_redraw(UncoverRedraw redraw);
void remove_uncover_redraw(UncoverRedraw redraw);

// Forgets every buffer (screen start-up).
void reset_save_buffers();

}  // namespace velkor
