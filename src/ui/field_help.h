#pragma once

#include <string>

namespace velkor {

// The field editor's own help on F1: an option window with the caller's help
// text, the requests the field permits and its editing commands. The line
// chosen is queued as the key it stands for.
void show_field_help(const std::string& help, int permissions, bool region_marked);

}  // namespace velkor
