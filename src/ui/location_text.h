#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Turns a typed location into a directory path: blanks trimmed, a file name
// `name` typed at its end removed, and "/" appended unless it is empty (the
// current directory) or already ends in "/". "data" becomes "data/".
std::string location_from_text(std::string_view typed, std::string_view name);

}  // namespace velkor
