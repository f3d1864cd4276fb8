/*
 * Splits an attribute byte into foreground, background and blink, then fits them to the number of
 * colours the terminal has.
 */
#include "platform/attribute_map.h"

namespace velkor {

int pc_to_terminal_colour(int pc_colour) {
    return ((pc_colour & 1) << 2) | (pc_colour & 2) | ((pc_colour & 4) >> 2) | (pc_colour & 8);
}

TerminalStyle terminal_style(std::uint8_t attr, int colours) {
    const int fg = attr & 0x0f;
    const int bg = (attr >> 4) & 0x07;
    TerminalStyle style;
    style.blink = (attr & 0x80) != 0;
    // Attribute 0x1e holds fg 14 and bg 1: with 16 colours they become 11 on 4, with 8 colours
    // bold 3 on 4, in monochrome bold reverse.
    if (colours >= 16) {
        style.fg = pc_to_terminal_colour(fg);
        style.bg = pc_to_terminal_colour(bg);
    } else if (colours >= 8) {
        style.fg = pc_to_terminal_colour(fg & 7);
        style.bg = pc_to_terminal_colour(bg);
        style.bold = (fg & 8) != 0;
    } else {
        style.blank = fg == 0 && bg == 0;
        style.reverse = bg != 0;
        style.bold = (fg & 8) != 0;
    }
    return style;
}

}  // namespace velkor
