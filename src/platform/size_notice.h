#pragma once

#include <string>
#include <vector>

namespace velkor {

// The notice a terminal smaller than the screen shows instead of it, naming
// the size it has, word-wrapped to `cols` and cut to `rows` lines.
std::vector<std::string> size_notice(int rows, int cols);

}  // namespace velkor
