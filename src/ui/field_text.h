#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Text operations of the field editor. Positions count from 0; a cursor lies
// between 0 and the text's length.

// The characters a numeric field accepts.
constexpr std::string_view kNumericChars = "$, 1234567890./+-*'";
bool is_numeric_char(char c);

// A numeric field's text at the end of the edit: spaces, "$" and "," removed.
std::string clean_numeric_text(std::string_view text);

// Start of the word before the cursor, and of the word after it.
int previous_word_start(std::string_view text, int cursor);
int next_word_start(std::string_view text, int cursor);

// Just past the last non-space character.
int end_of_text(std::string_view text);

}  // namespace velkor
