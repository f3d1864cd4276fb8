/*
 * Turns printer codes typed as text into the bytes to send. The typed form is the source and the
 * bytes are always computed from it, so code that changes a typed string must decode afterwards,
 * as apply_printer_type does at its end.
 */
#include "settings/printer_strings.h"

#include "context/preferences.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kByteCodeChars = "-$.1234567890";
constexpr size_t kMaxGroupLength = 3;

// The byte a <nnn> group stands for, or -1 when the group is not a byte code.
int group_byte(std::string_view group) {
    if (group.empty() || group.find_first_not_of(kByteCodeChars) != std::string_view::npos) {
        return -1;
    }
    long value = leading_integer(group);
    // Three digits can exceed a byte: <300> passes the character test but not this one, so it
    // stays text.
    return value >= 0 && value <= 255 ? static_cast<int>(value) : -1;
}

}  // namespace

std::string decode_printer_string(std::string_view typed) {
    size_t equals = typed.find('=');
    if (equals != std::string_view::npos) typed.remove_prefix(equals + 1);
    std::string text = trim(typed);

    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string::npos) break;
        out.append(text, i, open - i);
        size_t close = text.find('>', open + 1);
        size_t next_open = text.find('<', open + 1);
        // Another "<" before the closing ">" makes this one plain text, and scanning restarts at
        // the later one: "<<15>" gives "<" and byte 15.
        if (next_open != std::string::npos && (close == std::string::npos || next_open < close)) {
            out += '<';
            i = next_open;
            continue;
        }
        // Only the "<" is copied and the scan goes on right behind it, so a group further along is
        // still found.
        if (close == std::string::npos || close - open - 1 > kMaxGroupLength) {
            out += '<';
            i = open + 1;
            continue;
        }
        int byte = group_byte(std::string_view(text).substr(open + 1, close - open - 1));
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else {
            out.append(text, open, close - open + 1);
        }
        i = close + 1;
    }
    // Copies what follows the last group, or the whole text if it has none.
    if (i < text.size()) out.append(text, i);
    return out;
}

void decode_printer_strings() {
    Preferences& p = preferences();
    for (PrinterString* s : {&p.reset_string, &p.wide_on, &p.wide_off}) {
        s->bytes = decode_printer_string(s->typed);
    }
}

void apply_printer_type() {
    Preferences& p = preferences();
    switch (p.printer_type) {
        case PrinterType::Custom:
            break;
        case PrinterType::DotMatrix:
            p.pause_after_form_feed = false;
            p.lines_per_page = 60;
            p.wide_mode = true;
            p.wide_on.typed = "<15>";
            p.wide_off.typed = "<18>";
            p.reset_string.typed.clear();
            break;
        // The reset and 132-column strings keep their typed text here, whereas Dot Matrix replaces
        // all three.
        default:  // Daisy Wheel, and any type not recognised
            p.pause_after_form_feed = true;
            p.lines_per_page = 60;
            p.wide_mode = false;
            break;
    }
    decode_printer_strings();
}

}  // namespace velkor
