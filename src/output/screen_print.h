#pragma once

#include <string>

namespace velkor {

// Prints the screen as it stands, after asking whether to, on the
// screen-print key (Ctrl-P).
void print_screen();

// A screen row as printed: its 80 characters, where a printer without
// line drawing gets "*" for every character below 32 or from 123 up.
std::string printed_screen_row(int row, bool line_drawing);

// A cell that prints as another character than the screen shows (the trend
// plot's bars print in the plotting symbol of the preferences), until the
// screen forgets its printed cells.
void print_cell_as(int row, int col, unsigned char ch);
void forget_printed_cells();

}  // namespace velkor
