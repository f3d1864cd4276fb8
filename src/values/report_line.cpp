/*
 * Writes a field over part of a line without changing the line's length; a column below 1 or past
 * the end leaves the line as it was.
 */
#include "values/report_line.h"

#include <algorithm>

namespace velkor {

void overlay(std::string& line, int column, std::string_view field) {
    if (column < 1 || static_cast<std::size_t>(column) > line.size()) return;
    std::size_t start = static_cast<std::size_t>(column) - 1;
    // On a 10-character line, "abcd" at column 9 starts at index 8 and has room for 2, so only
    // "ab" is written.
    std::size_t length = std::min(field.size(), line.size() - start);
    line.replace(start, length, field.substr(0, length));
}

}  // namespace velkor
