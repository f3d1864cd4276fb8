#pragma once

#include <string_view>

namespace velkor {

// The integer at the start of `text` (leading blanks and one sign allowed,
// reading stops at the first non-digit), 0 when there is none. Values beyond
// the range of long saturate instead of overflowing.
long leading_integer(std::string_view text);

}  // namespace velkor
