#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Text helpers shared by every subsystem. Positions are 1-based, as the
// screens and forms count them.

std::string trim(std::string_view s);                 // blanks off both ends
std::string_view trim_view(std::string_view s);       // the same, as a part of s
std::string trim_left(std::string_view s);            // blanks off the start
std::string trim_right(std::string_view s);           // blanks off the end
std::string spaces(int n);                            // a run of n blanks (none for n <= 0)
std::string fit(std::string_view s, int width);       // cut to width, or pad with blanks
std::string pad_left(std::string_view s, int width);  // blanks in front up to width; never cut
std::string to_upper(std::string_view s);
std::string remove_chars(std::string_view s, std::string_view unwanted);  // every one of them

// Inserts `piece` before 1-based position `pos` (past the end: appended).
std::string insert_at(std::string_view s, int pos, std::string_view piece);
// Removes `count` characters from 1-based position `pos`.
std::string delete_at(std::string_view s, int pos, int count);
// 1-based position of the first `c` in `s`, or 0.
int char_pos(std::string_view s, char c);

// True when the two texts agree, case ignored, over the length of the shorter.
bool agree_ignoring_case(std::string_view a, std::string_view b);
// True when both are non-empty and the shorter is a leading part of the other,
// case ignored: "d" matches "DEPOSIT".
bool keyword_match(std::string_view typed, std::string_view keyword);

}  // namespace velkor
