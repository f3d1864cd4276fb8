#include "register/register_io.h"

namespace velkor {

namespace {
File the_register_file;
}

File& register_file() { return the_register_file; }

bool read_at(std::int32_t offset, std::span<std::uint8_t> buffer) {
    return offset >= 0 && the_register_file.read_at(offset, buffer) == buffer.size();
}

bool write_at(std::int32_t offset, std::span<const std::uint8_t> buffer) {
    return offset >= 0 && the_register_file.write_at(offset, buffer) == buffer.size();
}

}  // namespace velkor
