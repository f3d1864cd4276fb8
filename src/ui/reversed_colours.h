#pragma once

#include <cstdint>

namespace velkor {

// The attribute with foreground and background exchanged (the blink bit and
// the foreground's bright bit are dropped, as a background cannot hold them).
constexpr std::uint8_t reversed_colours(std::uint8_t attr) {
    return static_cast<std::uint8_t>(((attr & 0x07) << 4) | ((attr >> 4) & 0x07));
}

}  // namespace velkor
