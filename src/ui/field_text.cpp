/*
 * Text helpers working on positions counted from 0: some filter numeric input, the others compute
 * cursor targets, with the space as the only word break.
 */
#include "ui/field_text.h"

namespace velkor {

bool is_numeric_char(char c) {
    return c != '\0' && kNumericChars.find(c) != std::string_view::npos;
}

std::string clean_numeric_text(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '$' && c != ',') out += c;
    }
    return out;
}

int previous_word_start(std::string_view text, int cursor) {
    int i = cursor;
    // Spaces go first so that a cursor at a word start reaches the word before: in "ab cd", 3
    // becomes 0.
    while (i > 0 && text[i - 1] == ' ')
        --i;
    while (i > 0 && text[i - 1] != ' ')
        --i;
    return i;
}

int next_word_start(std::string_view text, int cursor) {
    int n = static_cast<int>(text.size());
    int i = cursor;
    while (i < n && text[i] != ' ')
        ++i;
    while (i < n && text[i] == ' ')
        ++i;
    return i;
}

int end_of_text(std::string_view text) {
    size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : static_cast<int>(last) + 1;
}

}  // namespace velkor
