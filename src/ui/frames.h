#pragma once

#include <cstdint>

namespace velkor {

// Code page 437 characters of window frames and boxes.
struct BoxChars {
    std::uint8_t top_left, top_right, bottom_right, bottom_left, vertical, horizontal;
};

// Window frames: double horizontal lines, single vertical lines.
constexpr BoxChars kWindowFrame = {0xD5, 0xB8, 0xBE, 0xD4, 0xB3, 0xCD};
// A separator row across a window: left end, line, right end.
constexpr std::uint8_t kSeparatorLeft = 0xC6;
constexpr std::uint8_t kSeparatorLine = 0xC4;
constexpr std::uint8_t kSeparatorRight = 0xB5;

// Box styles for other drawing: 0 spaces, 1 single line, 2 double line.
constexpr BoxChars kBoxStyles[3] = {
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0xDA, 0xBF, 0xD9, 0xC0, 0xB3, 0xC4},
    {0xC9, 0xBB, 0xBC, 0xC8, 0xBA, 0xCD},
};

// Shading characters; the medium one is the screen's background fill.
constexpr std::uint8_t kFillLight = 176;
constexpr std::uint8_t kFillMedium = 177;
constexpr std::uint8_t kFillDark = 178;
constexpr std::uint8_t kBackgroundFill = kFillMedium;

}  // namespace velkor
