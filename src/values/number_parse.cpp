/*
 * Reads integers and floating-point values out of text, stopping at the first character that does
 * not belong to the number.
 */
#include "values/number_parse.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "values/text.h"

namespace velkor {

long leading_integer(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        // Tested before the multiplication, because signed overflow is undefined; a digit that
        // would pass LONG_MAX ends the scan at the limit for the sign.
        if (value > (LONG_MAX - digit) / 10) return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    // The scan keeps value at or below LONG_MAX, so the negation cannot overflow.
    return negative ? -value : value;
}

bool is_numeric_text(std::string_view text) {
    const std::string_view within = trim_view(text);
    const auto numeric = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '$' || c == '.';
    };
    return !within.empty() && std::all_of(within.begin(), within.end(), numeric);
}

long whole_number_parse(std::string_view text) { return leading_integer(trim_view(text)); }

double real_parse(std::string_view text) {
    return std::strtod(remove_chars(text, " $,").c_str(), nullptr);
}

}  // namespace velkor
