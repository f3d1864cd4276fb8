/*
 * Checks how a PC attribute byte turns into a terminal style for 16 or more, 8 or no colours. The
 * low four bits give the foreground, the next three the background and the top bit blinking; both
 * colours go through the same red and blue swap.
 */
#include "platform/attribute_map.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(AttributeMap, PcColoursSwapRedAndBlue) {
    // Bits 0 and 2 change places and the others stay: 3 (011) becomes 6 (110), and 9 (1001)
    // becomes 12 (1100).
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc)
        EXPECT_EQ(pc_to_terminal_colour(pc), expected[pc]) << pc;
}

TEST(AttributeMap, StylesForEachKindOfTerminal) {
    struct Case {
        std::uint8_t attr;
        int colours;
        TerminalStyle style;
    };
    // For 0x1e, foreground 14 becomes 11 and background 1 becomes 4. With 8 colours, 11 is drawn
    // as 3 and bold.
    const Case cases[] = {
        // 16 colours: exact, bright foregrounds as colours 8 to 15.
        {0x1e, 16, {11, 4, false, false, false, false}},
        {0x4f, 16, {15, 1, false, false, false, false}},
        {0x6e, 256, {11, 3, false, false, false, false}},
        {0x8e, 16, {11, 0, false, true, false, false}},
        // 8 colours: bright foregrounds drawn bold.
        {0x1e, 8, {3, 4, true, false, false, false}},
        {0x07, 8, {7, 0, false, false, false, false}},
        {0xf1, 8, {4, 7, false, true, false, false}},
        // Monochrome: normal, bold, reverse, blank.
        {0x07, 0, {7, 0, false, false, false, false}},
        {0x0f, 0, {7, 0, true, false, false, false}},
        {0x70, 0, {7, 0, false, false, true, false}},
        {0x00, 0, {7, 0, false, false, false, true}},
        {0x8f, 0, {7, 0, true, true, false, false}},
    };
    for (const Case& c : cases) {
        const TerminalStyle s = terminal_style(c.attr, c.colours);
        const std::string where = std::to_string(c.attr) + "/" + std::to_string(c.colours);
        // Without colours only the flags count, so the 7 and 0 in those rows are not compared.
        if (c.colours > 0) {
            EXPECT_EQ(s.fg, c.style.fg) << where;
            EXPECT_EQ(s.bg, c.style.bg) << where;
        }
        EXPECT_EQ(s.bold, c.style.bold) << where;
        EXPECT_EQ(s.blink, c.style.blink) << where;
        EXPECT_EQ(s.reverse, c.style.reverse) << where;
        EXPECT_EQ(s.blank, c.style.blank) << where;
    }
}

}  // namespace
}  // namespace velkor
