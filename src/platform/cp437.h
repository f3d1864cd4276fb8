#pragma once

#include <cstdint>

namespace velkor {

// The Unicode character that shows a code page 437 byte. Bytes 0 to 31 and
// 127 give their glyphs (smileys, arrows, the house), never control codes;
// byte 0 and 255 show as blanks.
char32_t cp437_to_unicode(std::uint8_t byte);

// A printable ASCII stand-in for a byte, for terminals without UTF-8: + - |
// for frame pieces, # for shades and blocks, unaccented letters.
char cp437_to_ascii(std::uint8_t byte);

// The byte for a typed character, or -1 when code page 437 has no such
// character or it would be a control code (the glyphs of bytes 1 to 31 and
// 127 are not typed characters).
int typed_char_to_cp437(char32_t ch);

}  // namespace velkor
