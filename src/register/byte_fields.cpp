/*
 * Writes and reads the fields of a record at byte offsets given by the caller, who must make sure
 * that the whole field fits in the span.
 */
#include "register/byte_fields.h"

#include <algorithm>

namespace velkor {

void put_int16(Bytes bytes, int offset, std::int16_t value) {
    // The unsigned copy keeps the sign out of the shift: -2 is 0xfffe and is stored as fe ff.
    auto bits = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<std::uint8_t>(bits & 0xff);
    bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

void put_int32(Bytes bytes, int offset, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first: 70000 is 0x00011170 and is stored as 70 11 01 00.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::string get_text(ConstBytes bytes, int offset, int width) {
    int length = 0;
    // Bytes behind the first NUL are ignored: width 5 over "AB", NUL, "xy" gives "AB" and three
    // spaces.
    while (length < width && bytes[offset + length] != 0)
        ++length;
    std::string text(reinterpret_cast<const char*>(bytes.data()) + offset,
                     static_cast<std::size_t>(length));
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

void put_chars(Bytes bytes, int offset, int width, std::string_view text) {
    for (int i = 0; i < width; ++i) {
        char c = i < static_cast<int>(text.size()) ? text[i] : ' ';
        bytes[offset + i] = static_cast<std::uint8_t>(c);
    }
}

void put_text(Bytes bytes, int offset, int width, std::string_view text) {
    put_chars(bytes, offset, width, text);
    // The NUL takes one byte beyond the width, so a field of width 3 occupies 4 bytes.
    bytes[offset + width] = 0;
}

}  // namespace velkor
