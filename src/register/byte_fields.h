#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "values/fixed_text.h"

namespace velkor {

// Field access inside a record's bytes: little-endian integers and fixed
// text fields. A text field of width w holds w characters padded with spaces
// and a NUL behind them (w + 1 bytes). Records are always encoded and decoded
// field by field through these, so the bytes on disk are exact.

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

inline std::int16_t get_int16(ConstBytes bytes, int offset) {
    const auto low = static_cast<std::uint16_t>(bytes[offset]);
    const auto high = static_cast<std::uint16_t>(bytes[offset + 1]);
    return static_cast<std::int16_t>(low | (high << 8));
}
inline std::int32_t get_int32(ConstBytes bytes, int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[offset + i];
    return static_cast<std::int32_t>(value);
}
void put_int16(Bytes bytes, int offset, std::int16_t value);
void put_int32(Bytes bytes, int offset, std::int32_t value);

// The characters up to the first NUL or the width, padded with spaces to the
// width.
std::string get_text(ConstBytes bytes, int offset, int width);
// get_text into a text of the field's width held in place.
template <std::size_t Width>
void get_text_into(ConstBytes bytes, int offset, FixedText<Width>& text) {
    const auto* start = reinterpret_cast<const char*>(bytes.data()) + offset;
    const std::size_t length = std::find(start, start + Width, '\0') - start;
    text.assign_padded(start, length);
}
// The text cut or padded to the width, then a NUL.
void put_text(Bytes bytes, int offset, int width, std::string_view text);
// The text cut or padded to the width, without a NUL (comment records).
void put_chars(Bytes bytes, int offset, int width, std::string_view text);

}  // namespace velkor
