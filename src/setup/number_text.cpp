/*
 * Reads a whole number from the front of a text without failing on whatever follows it.
 */
#include "setup/number_text.h"

#include <climits>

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
        // Tested before multiplying, because signed overflow is undefined. If the limit were 127,
        // value 12 could take the digit 7 but not 8, as (127 - 8) / 10 is 11.
        if (value > (LONG_MAX - digit) / 10) return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace velkor
