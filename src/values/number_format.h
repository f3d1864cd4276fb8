#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkor {

// An integer right-aligned in the width of an integer picture (picture.h),
// with the picture's characters around it; W "*" when it needs more than the
// width W. An empty picture gives the plain decimal number.
std::string integer_text(std::int16_t value, std::string_view picture);
std::string long_text(std::int32_t value, std::string_view picture);

// A floating-point value through a %-conversion for a double ("%10.2f"), as
// many "*" as the conversion's field width when it is wider than that;
// "%9.2f" without leading blanks when the format is empty. The result is
// prefix, number and suffix, cut to 20 characters.
std::string real_text(double value, std::string_view prefix, std::string_view format,
                      std::string_view suffix);

}  // namespace velkor
