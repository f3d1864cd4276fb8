#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Text the command line writes, safe to show on a terminal: every control
// character (C0 but the line feed and tab, DEL, and C1) and every byte that
// is not part of well-formed UTF-8 becomes "?", so that no escape sequence
// from a register, a path or an argument reaches the terminal. A carriage
// return stays where it ends a line (CSV's CR LF).
std::string printable_text(std::string_view utf8);

}  // namespace velkor
