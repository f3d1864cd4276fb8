#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// Messages with variable parts are built by joining up to eight texts; the
// result is cut to kJoinedTextMax characters.
constexpr int kJoinedTextMax = 160;
constexpr int kJoinedTextParts = 8;

std::string join_text_list(std::initializer_list<std::string_view> texts);

template <typename... Texts>
std::string join_texts(const Texts&... texts) {
    static_assert(sizeof...(Texts) <= kJoinedTextParts, "join_texts takes at most eight texts");
    return join_text_list({std::string_view(texts)...});
}

// One line of a wrapped text: `length` characters from `start`. A newline
// that broke the text belongs to no line; a space at which a line was broken
// ends that line.
struct TextLine {
    int start = 0;
    int length = 0;
};

// Breaks `text` into lines of at most `width` characters (a width below 5 is
// taken as 5): at a newline, else at the last space when it lies at least half
// the width into the line, else exactly at the width.
std::vector<TextLine> wrap_text(std::string_view text, int width);

}  // namespace velkor
