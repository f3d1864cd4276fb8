#pragma once

#include <cstdint>
#include <string_view>

namespace velkor {

// Writes `text` centred on a screen row.
void put_centred(int row, std::uint8_t attr, std::string_view text);

}  // namespace velkor
