#pragma once

#include <cstdint>
#include <span>

#include "platform/file.h"

namespace velkor {

// The open register file and the positioned transfers that every reader and
// writer of the register goes through.
File& register_file();

// True when the whole span was read at the offset.
bool read_at(std::int32_t offset, std::span<std::uint8_t> buffer);
// True when the whole span was written at the offset.
bool write_at(std::int32_t offset, std::span<const std::uint8_t> buffer);

}  // namespace velkor
