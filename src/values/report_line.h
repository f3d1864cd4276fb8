#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Report lines are composed by overlaying fields at fixed 1-based columns on
// a line of blanks. A field is cut where the line ends: it never makes the
// line longer.
void overlay(std::string& line, int column, std::string_view field);

}  // namespace velkor
