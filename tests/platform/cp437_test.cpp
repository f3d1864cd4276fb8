#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Covers the codes below the blank, 0x7f and the range 0x80 to 0x9f.
bool is_control(char32_t u) { return u < 0x20 || (u >= 0x7f && u < 0xa0); }

TEST(Cp437, EveryByteShowsAsAPrintableCharacter) {
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_FALSE(is_control(cp437_to_unicode(b))) << byte;
        const char ascii = cp437_to_ascii(b);
        EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7f) << byte;
        if (byte >= 0x20 && byte < 0x7f) {
            EXPECT_EQ(cp437_to_unicode(b), static_cast<char32_t>(byte));
            EXPECT_EQ(ascii, static_cast<char>(byte));
        }
    }
}

TEST(Cp437, TypedCharactersComeBackAsTheirBytes) {
    // Bytes below 0x20 and 0x7f are left out, since their glyphs are for display only.
    for (int byte = 0x20; byte < 256; ++byte) {
        if (byte == 0x7f) continue;
        EXPECT_EQ(typed_char_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(byte))), byte)
            << byte;
    }
    EXPECT_EQ(typed_char_to_cp437(U'\u263A'), -1);  // the glyph of byte 1 is not typed
    EXPECT_EQ(typed_char_to_cp437(U'\u2302'), -1);  // nor that of 127
    EXPECT_EQ(typed_char_to_cp437(U'\u20AC'), -1);  // the euro sign is not in the code page
    EXPECT_EQ(typed_char_to_cp437(0x1b), -1);
}

TEST(Cp437, FramesShadesAndLettersHaveTheirCharactersAndStandIns) {
    struct Case {
        std::uint8_t byte;
        char32_t unicode;
        char ascii;
    };
    const Case cases[] = {
        {0xB3, U'\u2502', '|'}, {0xBA, U'\u2551', '|'}, {0xC4, U'\u2500', '-'},
        {0xCD, U'\u2550', '-'}, {0xD5, U'\u2552', '+'}, {0xBE, U'\u255B', '+'},
        {0xC6, U'\u255E', '+'}, {0xB5, U'\u2561', '+'}, {0xDA, U'\u250C', '+'},
        {0xC9, U'\u2554', '+'}, {0xB0, U'\u2591', '#'}, {0xB1, U'\u2592', '#'},
        {0xB2, U'\u2593', '#'}, {0xDB, U'\u2588', '#'}, {0x82, U'\u00E9', 'e'},
        {0x9A, U'\u00DC', 'U'}, {0xA5, U'\u00D1', 'N'}, {0xE1, U'\u00DF', 's'},
        {0x00, U' ', ' '},      {0xFF, U'\u00A0', ' '}, {0x1B, U'\u2190', '<'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp437_to_unicode(c.byte), c.unicode) << int(c.byte);
        EXPECT_EQ(cp437_to_ascii(c.byte), c.ascii) << int(c.byte);
    }
}

}  // namespace
}  // namespace velkor
