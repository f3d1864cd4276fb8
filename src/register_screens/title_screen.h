#pragma once

namespace velkor {

// The title screen: three nested frames, the product name (sliding in from
// both sides when `slide` is set), the subtitle and the version line. A key
// struck during the slide ends it at once and is taken.
void show_title_screen(bool slide);

// Keeps the finished title on the screen until a key is struck (and taken)
// or about a second has passed; at once when a key skipped the slide.
void hold_title_screen();

// The loaded register's fiscal year, centred on row 16 of the title screen.
void show_title_year();

}  // namespace velkor
