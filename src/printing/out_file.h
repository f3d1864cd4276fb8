#pragma once

#include <cstdint>
#include <string_view>

#include "platform/file.h"

namespace velkor {

// VELKOR.OUT, the disk file that takes "printer" output: kept from job to job,
// each job adding its text at the end. The print console opens it.

inline constexpr std::string_view kOutFileName = "VELKOR.OUT";

// Writes a text at `end`, a trailing newline as CR LF, and moves `end` past
// it. False, after telling the user, when the file did not take it all.
bool write_out_file(const File& file, std::int64_t& end, std::string_view text);

}  // namespace velkor
