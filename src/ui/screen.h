#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace velkor {

// The program's screen: 25 rows by 80 columns, 1-based, kept as a shadow copy
// (a code page 437 character and an attribute per cell) that a display
// backend shows. Drawing only changes the shadow and marks the cells; the
// changes reach the display when the program waits for input, and at most
// about 30 times a second while it draws during long work.

// Takes `backend` as the display, applies colour set 0 and clears the screen,
// the windows and the input state. nullptr detaches (drawing then only
// changes the shadow).
void screen_start(DisplayBackend* backend);
// Leaves the screen cleared in monochrome attributes and detaches the display.
void screen_stop();
DisplayBackend* display_backend();

// Sends the marked changes and the cursor to the display now.
void flush_display();
// Sends them if the display was last brought up to date long enough ago.
void flush_display_paced();

// Writes a text of code page 437 bytes from (row, column) in one attribute.
// An out-of-range row or column, or a text running past column 80, is an
// internal error; the position is clamped and the text cut at the edge.
void put_str(int row, int col, std::uint8_t attr, std::string_view text);
void put_char(int row, int col, std::uint8_t attr, std::uint8_t ch);

// Spaces in the normal role everywhere; the cursor hidden and at row 1,
// column 1.
void clear_screen();

// Moves the rows of the rectangle up (count above 0) or down (below 0) by
// count, filling the freed rows with spaces in the normal role.
void scroll_rect(int first_row, int last_row, int first_col, int last_col, int count);

// The shadow's characters (the background fill read as a space) and
// attributes from (row, column), at most to the end of the row.
std::string read_screen_text(int row, int col, int length);
std::vector<std::uint8_t> read_screen_attrs(int row, int col, int length);

// Writes the rectangle's characters again in `attr` (marks or unmarks an area).
void redraw_rect(int first_row, int last_row, int first_col, int last_col, std::uint8_t attr);

void set_cursor(int row, int col);
void get_cursor(int& row, int& col);
void hide_cursor();
void show_cursor();  // an underline cursor
bool cursor_shown();

// The terminal bell; every refusal in the program beeps.
void beep();

// The shadow screen, for reading (screen print, save buffers).
const ScreenImage& shadow_screen();

// The warning given when the command line asks for graphics mode, which a
// terminal cannot provide; the program goes on in text mode.
void show_graphics_warning();

}  // namespace velkor
