/*
 * Trims, pads, cuts, searches and compares text one byte at a time. Only the space counts as
 * blank, so tabs and line ends are kept.
 */
#include "values/text.h"

#include <algorithm>
#include <cctype>

namespace velkor {

namespace {

bool is_blank(char c) { return c == ' '; }

// The cast is needed because std::toupper is undefined for negative values other than EOF, which a
// signed char can hold.
char upper_char(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

std::string trim_left(std::string_view s) {
    size_t start = 0;
    while (start < s.size() && is_blank(s[start]))
        ++start;
    return std::string(s.substr(start));
}

std::string trim_right(std::string_view s) {
    size_t end = s.size();
    while (end > 0 && is_blank(s[end - 1]))
        --end;
    return std::string(s.substr(0, end));
}

// The result points into the caller's characters and is valid only as long as they are. Text of
// nothing but blanks gives an empty view, since the second scan stops at end.
std::string_view trim_view(std::string_view s) {
    size_t end = s.size();
    while (end > 0 && is_blank(s[end - 1]))
        --end;
    size_t start = 0;
    while (start < end && is_blank(s[start]))
        ++start;
    return s.substr(start, end - start);
}

std::string trim(std::string_view s) { return std::string(trim_view(s)); }

// A negative n would become a huge size_t; pad_left relies on the clamp when its text is already
// wider than the width.
std::string spaces(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

std::string fit(std::string_view s, int width) {
    if (width <= 0) return {};
    std::string out(s.substr(0, static_cast<size_t>(width)));
    out.resize(static_cast<size_t>(width), ' ');
    return out;
}

std::string pad_left(std::string_view s, int width) {
    return spaces(width - static_cast<int>(s.size())) + std::string(s);
}

std::string to_upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), upper_char);
    return out;
}

std::string remove_chars(std::string_view s, std::string_view unwanted) {
    std::string out;
    for (char c : s) {
        if (unwanted.find(c) == std::string_view::npos) out += c;
    }
    return out;
}

std::string insert_at(std::string_view s, int pos, std::string_view piece) {
    // Clamped because std::string::insert throws past the end: in "abc", position 2 gives index 1
    // and position 9 gives 3, which appends.
    size_t at = pos < 1 ? 0 : std::min(static_cast<size_t>(pos - 1), s.size());
    std::string out(s);
    out.insert(at, piece);
    return out;
}

std::string delete_at(std::string_view s, int pos, int count) {
    std::string out(s);
    // A start outside the text changes nothing; a count running past the end is cut by erase.
    if (pos < 1 || count <= 0 || static_cast<size_t>(pos) > out.size()) return out;
    out.erase(static_cast<size_t>(pos - 1), static_cast<size_t>(count));
    return out;
}

int char_pos(std::string_view s, char c) {
    size_t at = s.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool agree_ignoring_case(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (upper_char(a[i]) != upper_char(b[i])) return false;
    }
    return true;
}

bool keyword_match(std::string_view typed, std::string_view keyword) {
    // Empty text agrees with everything, so it is refused here first.
    return !typed.empty() && !keyword.empty() && agree_ignoring_case(typed, keyword);
}

}  // namespace velkor
