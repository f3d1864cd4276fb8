#pragma once

#include <cstdint>

namespace velkor {

// How one attribute byte is drawn on a terminal. Colours are terminal colour
// numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white, 8 to 15 their bright forms).
struct TerminalStyle {
    int fg = 7;
    int bg = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool blank = false;  // draw a space whatever the character
};

// `colours` is what the terminal offers: 16 or more (exact colours), 8
// (bright foregrounds drawn bold) or 0 (monochrome: normal, bold, reverse and
// blank).
TerminalStyle terminal_style(std::uint8_t attr, int colours);

// A PC colour number (blue 1, red 4) as a terminal colour number (red 1,
// blue 4): bits 0 and 2 change places.
int pc_to_terminal_colour(int pc_colour);

}  // namespace velkor
