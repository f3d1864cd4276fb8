#pragma once

#include <string>
#include <string_view>

namespace velkor {

// The bytes to send for a typed printer string: anything up to a first "="
// and surrounding blanks are dropped, and each <nnn> group (one to three
// characters worth 0 to 255) becomes that byte. Other text, including groups
// such as <ESC> or <1000>, is kept as typed.
std::string decode_printer_string(std::string_view typed);

// Decodes the reset and 132-column strings of the preferences again.
void decode_printer_strings();

// Fills in the printer items that the printer type fixes (Custom fixes none)
// and decodes the printer strings again.
void apply_printer_type();

}  // namespace velkor
