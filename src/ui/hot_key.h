#pragma once

#include <string_view>

namespace velkor {

// The hot key of a labelled choice: the first capital letter of the label
// that is not in `taken`; failing that, the first character of the label,
// upper-cased and not a space, that is not in `taken`; failing that, a space
// (no hot key). `taken` holds the upper-case hot keys already in use.
char choose_hot_key(std::string_view label, std::string_view taken);

}  // namespace velkor
