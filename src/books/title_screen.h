#pragma once

namespace velkor {

// The title screen: three nested frames, the product name (sliding in from
// both sides when `slide` is set), the subtitle and the version line.
void show_title_screen(bool slide);

// The loaded register's fiscal year, centred on row 16 of the title screen.
void show_title_year();

}  // namespace velkor
