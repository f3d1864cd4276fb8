#pragma once

#include <cstdint>
#include <string_view>

namespace velkor {

// Framed pop-up windows, numbered from 1 in opening order and closed in the
// reverse order; each saves the area under it. Window rows and columns are
// relative to the inner area: row 1, column 1 is its top left cell, row 0 the
// top frame line.

// Opens a window of the given inner size; a top row or left column of -1
// centres it. With `fill` the inside is cleared in the interior role. Returns
// the window number, 0 when it cannot be opened (no save buffer left).
int open_window(int top, int height, int left, int width, bool fill);

// Restores the window's area and forgets it.
void close_window(int window, bool redraw);

// Turns a window-relative row and column into screen coordinates and returns
// the width left from that column to the window's right edge (0 when the
// window does not exist).
int window_origin(int window, int& row, int& col);

// Writes text at a window-relative place, cut at the right edge.
void window_text(int window, int row, int col, std::uint8_t attr, std::string_view text);
// Writes text centred on a window row; row 0 is the top frame line.
void window_title(int window, int row, std::uint8_t attr, std::string_view text);
// Draws a separator line across the window at that row and remembers it.
void window_separator(int window, int row);

int window_count();
int window_height(int window);
int window_width(int window);

// True when a window opened after window `window` (0: the bare screen) is
// still open and overlaps the rectangle: what stands there belongs to it.
bool covered_by_later_window(int window, int first_row, int last_row, int first_col, int last_col);

// Draws again the frame sides and separator ends of the open windows where
// they meet the rectangle (after an area was restored).
void redraw_window_frames(int first_row, int last_row, int first_col, int last_col);

// Forgets every window (screen start-up).
void reset_windows();

}  // namespace velkor
