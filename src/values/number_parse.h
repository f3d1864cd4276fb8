#pragma once

#include <string_view>

namespace velkor {

// True when the text, blanks at the ends aside, is non-empty and made only of
// "-$.1234567890".
bool is_numeric_text(std::string_view text);

// The integer at the start of `text` (leading blanks and one sign allowed,
// reading stops at the first non-digit), 0 when there is none. Values beyond
// the range of long saturate instead of overflowing.
long leading_integer(std::string_view text);

// The leading decimal integer of the text (0 when there is none).
long whole_number_parse(std::string_view text);

// The text as a floating-point number, blanks, "$" and "," ignored (0 when it
// does not start with one).
double real_parse(std::string_view text);

}  // namespace velkor
