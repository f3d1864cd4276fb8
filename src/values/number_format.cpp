/*
 * Formats numbers into fixed widths, putting asterisks in place of a number wider than its field.
 * Integers take that width from the core of their picture, floating-point values from the
 * conversion string itself.
 */
#include "values/number_format.h"

#include <cstdio>

#include "values/picture.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr size_t kRealTextMax = 20;

std::string whole_number_in_picture(long value, std::string_view picture) {
    if (picture.empty()) return std::to_string(value);
    Picture parts = split_picture(picture);
    int width = static_cast<int>(parts.core.size());
    std::string number = pad_left(std::to_string(value), width);
    // The minus sign needs a column too: -1234 in a four-place core becomes "****", while the
    // prefix and suffix stay.
    if (static_cast<int>(number.size()) > width) number = std::string(parts.core.size(), '*');
    return parts.prefix + number + parts.suffix;
}

std::string format_double(const std::string& format, double value) {
    // This first call only measures. The buffer then gets one extra byte for the terminating null
    // that snprintf writes, and the final resize drops it.
    int length = std::snprintf(nullptr, 0, format.c_str(), value);
    if (length <= 0) return {};
    std::string out(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), value);
    out.resize(static_cast<size_t>(length));
    return out;
}

// The field width of a %-conversion: the digits after its "%" and flags; 0
// when it names none.
size_t conversion_width(std::string_view format) {
    size_t at = format.find('%');
    if (at == std::string_view::npos) return 0;
    ++at;
    // Zero counts as a flag here, so "%08.2f" still gives 8; the digit loop below stops at the
    // point, which keeps the precision out of the width.
    while (at < format.size() &&
           std::string_view("-+ #0").find(format[at]) != std::string_view::npos)
        ++at;
    size_t width = 0;
    for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at)
        width = width * 10 + static_cast<size_t>(format[at] - '0');
    return width;
}

}  // namespace

std::string integer_text(std::int16_t value, std::string_view picture) {
    return whole_number_in_picture(value, picture);
}

std::string long_text(std::int32_t value, std::string_view picture) {
    return whole_number_in_picture(value, picture);
}

std::string real_text(double value, std::string_view prefix, std::string_view format,
                      std::string_view suffix) {
    std::string number;
    if (format.empty()) {
        number = trim_left(format_double("%9.2f", value));
    } else {
        number = format_double(std::string(format), value);
        size_t width = conversion_width(format);
        // A width of 0 means the format names none, as in "%.2f", and the number then keeps its
        // full length.
        if (width > 0 && number.size() > width) number = std::string(width, '*');
    }
    std::string out = std::string(prefix) + number + std::string(suffix);
    // The cap applies to the joined text, so an overlong result loses its suffix first.
    if (out.size() > kRealTextMax) out.resize(kRealTextMax);
    return out;
}

}  // namespace velkor
