#pragma once

#include <string>

namespace velkor {

// Prints the screen as it stands, after asking whether to, on the
// screen-print key (Ctrl-P).
void print_screen();

// A screen row as printed: its 80 characters, where a printer without
// line drawing gets "*" for every character below 32 or from 123 up.
std::string printed_screen_row(int row, bool line_drawing);

// Forgets the remembered line-drawing answer (a new run).
void forget_line_drawing_answer();

}  // namespace velkor
