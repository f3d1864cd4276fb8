#pragma once

#include <string>

namespace velkor {

// The account summary of the loaded register as its printout lays it out,
// one line per text line, dated today.
std::string summary_text();

}  // namespace velkor
