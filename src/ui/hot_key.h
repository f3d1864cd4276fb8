#pragma once

#include <string_view>

namespace velkor {

// Where the hot key of a labelled choice stands in its label: the first
// capital letter whose key is not in `taken`; failing that, the first
// character that is not a space and whose upper-case form is not in `taken`;
// failing that, -1 (no hot key). `taken` holds the upper-case hot keys
// already in use. The hot key itself is the upper-case form of that character.
int hot_key_index(std::string_view label, std::string_view taken);

}  // namespace velkor
