#include "platform/escape_sequences.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/keystrokes.h"

namespace velkor {

namespace {

constexpr char32_t kEsc = 0x1b;
constexpr std::size_t kLongest = 32;  // bytes; a longer run is dropped whole
constexpr int kAltBit = 2;            // of xterm's modifier parameter less one

bool is_parameter(char32_t c) { return c >= 0x30 && c <= 0x3f; }
bool is_intermediate(char32_t c) { return c >= 0x20 && c <= 0x2f; }
bool is_final(char32_t c) { return c >= 0x40 && c <= 0x7e; }

enum class EscapeStatus {
    NotSequence,  // Esc alone, or Esc and the character of an Alt combination
    Partial,      // a sequence so far: more bytes are due
    Complete,     // a whole sequence
    Broken,       // the last byte cannot be part of the sequence begun
};

// The sequence after an Esc, without the Esc in front that stands for Alt.
struct Sequence {
    std::u32string_view bytes;  // from the '[' or 'O'
    bool alt = false;
};

Sequence sequence_of(std::u32string_view after_esc) {
    if (after_esc.size() >= 2 && after_esc[0] == kEsc &&
        (after_esc[1] == '[' || after_esc[1] == 'O'))
        return {after_esc.substr(1), true};
    return {after_esc, false};
}

// CSI: parameter bytes, intermediate bytes, a final byte. rxvt ends its
// shifted keys with '$', an intermediate byte, after plain numbers.
EscapeStatus csi_status(std::u32string_view s) {
    if (s.size() == 1) return EscapeStatus::Partial;
    if (s[1] == '[') {  // the Linux console's F1 to F5: "[[A" to "[[E"
        if (s.size() == 2) return EscapeStatus::Partial;
        return is_final(s[2]) ? EscapeStatus::Complete : EscapeStatus::Broken;
    }
    if (s[1] == 'M') {  // a mouse report in the X10 form: three bytes follow
        return s.size() < 5 ? EscapeStatus::Partial : EscapeStatus::Complete;
    }
    bool intermediates = false;
    bool plain_numbers = true;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char32_t c = s[i];
        if (c == '$' && !intermediates && plain_numbers && i > 1) return EscapeStatus::Complete;
        if (is_parameter(c) && !intermediates) {
            plain_numbers = plain_numbers && ((c >= '0' && c <= '9') || c == ';');
        } else if (is_intermediate(c)) {
            intermediates = true;
        } else if (is_final(c)) {
            return EscapeStatus::Complete;
        } else {
            return EscapeStatus::Broken;
        }
    }
    return EscapeStatus::Partial;
}

// SS3: a final byte, after a modifier in some terminals.
EscapeStatus ss3_status(std::u32string_view s) {
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char32_t c = s[i];
        if ((c >= '0' && c <= '9') || c == ';') continue;
        return is_final(c) ? EscapeStatus::Complete : EscapeStatus::Broken;
    }
    return EscapeStatus::Partial;
}

// The numbers of a parameter string ("1;5"); false when it holds anything
// but digits and semicolons (the private forms of reports).
bool numbers_of(std::u32string_view text, std::vector<int>& numbers) {
    numbers.assign(1, 0);
    bool empty = true;
    for (const char32_t c : text) {
        if (c == ';') {
            numbers.push_back(0);
        } else if (c >= '0' && c <= '9') {
            numbers.back() = std::min(numbers.back() * 10 + static_cast<int>(c - '0'), 9999);
            empty = false;
        } else {
            return false;
        }
    }
    if (empty && numbers.size() == 1) numbers.clear();
    return true;
}

enum class Cursor { Up, Down, Right, Left, Home, End, PgUp, PgDn, Ins, Del, Centre };

struct CursorNames {
    const char* plain;     // the terminal library's name
    const char* modified;  // its name with xterm's modifier number after it
};

constexpr CursorNames kCursorNames[] = {
    {"KEY_UP", "kUP"},    {"KEY_DOWN", "kDN"}, {"KEY_RIGHT", "kRIT"}, {"KEY_LEFT", "kLFT"},
    {"KEY_HOME", "kHOM"}, {"KEY_END", "kEND"}, {"KEY_PPAGE", "kPRV"}, {"KEY_NPAGE", "kNXT"},
    {"KEY_IC", "kIC"},    {"KEY_DC", "kDC"},   {"KEY_B2", "kB2"},
};

// xterm's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4, Meta 8.
int with_alt(int modifier, bool alt) { return alt ? ((modifier - 1) | kAltBit) + 1 : modifier; }

Keystroke cursor_key(Cursor key, int modifier) {
    const CursorNames& names = kCursorNames[static_cast<int>(key)];
    if (modifier <= 1) return keystroke_for_key_name(names.plain);
    return keystroke_for_key_name(std::string(names.modified) + std::to_string(modifier));
}

// Function key n (1 to 12) as xterm numbers it with a modifier: Shift adds
// 12, Ctrl 24, Ctrl-Shift 36, Alt 48, Alt-Shift 60.
Keystroke function_key(int n, int modifier) {
    int offset = -1;
    switch (modifier) {
        case 1:
            offset = 0;
            break;
        case 2:
            offset = 12;
            break;
        case 5:
            offset = 24;
            break;
        case 6:
            offset = 36;
            break;
        case 3:
            offset = 48;
            break;
        case 4:
            offset = 60;
            break;
        default:
            return Keystroke{0, 0};
    }
    return keystroke_for_key_name("KEY_F(" + std::to_string(n + offset) + ")");
}

// The keys of "[n~": vt220 and xterm numbers, rxvt's 7 and 8 for Home and End.
std::optional<Keystroke> numbered_key(int n, int modifier) {
    switch (n) {
        case 1:
        case 7:
            return cursor_key(Cursor::Home, modifier);
        case 2:
            return cursor_key(Cursor::Ins, modifier);
        case 3:
            return cursor_key(Cursor::Del, modifier);
        case 4:
        case 8:
            return cursor_key(Cursor::End, modifier);
        case 5:
            return cursor_key(Cursor::PgUp, modifier);
        case 6:
            return cursor_key(Cursor::PgDn, modifier);
        default:
            break;
    }
    if (n >= 11 && n <= 15) return function_key(n - 10, modifier);
    if (n >= 17 && n <= 21) return function_key(n - 11, modifier);
    if (n == 23 || n == 24) return function_key(n - 12, modifier);
    return std::nullopt;
}

// The keys of a final letter, in CSI and SS3 forms alike.
std::optional<Keystroke> lettered_key(char32_t final, int modifier) {
    switch (final) {
        case 'A':
            return cursor_key(Cursor::Up, modifier);
        case 'B':
            return cursor_key(Cursor::Down, modifier);
        case 'C':
            return cursor_key(Cursor::Right, modifier);
        case 'D':
            return cursor_key(Cursor::Left, modifier);
        case 'H':
            return cursor_key(Cursor::Home, modifier);
        case 'F':
            return cursor_key(Cursor::End, modifier);
        case 'E':
        case 'G':
            return cursor_key(Cursor::Centre, modifier);
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return function_key(static_cast<int>(final - 'P') + 1, modifier);
        case 'Z':
            return keystroke_for_key_name("KEY_BTAB");
        default:
            return std::nullopt;
    }
}

// rxvt's arrows: lower-case finals, with Shift after '[' and Ctrl after 'O'.
std::optional<Keystroke> rxvt_arrow(char32_t final, int modifier) {
    if (final < 'a' || final > 'd') return std::nullopt;
    return lettered_key(final - 'a' + 'A', modifier);
}

std::optional<Keystroke> csi_key(std::u32string_view s, bool alt) {
    if (s[1] == '[') {
        if (s[2] < 'A' || s[2] > 'E') return std::nullopt;
        return function_key(static_cast<int>(s[2] - 'A') + 1, with_alt(1, alt));
    }
    const char32_t final = s.back();
    std::vector<int> numbers;
    if (!numbers_of(s.substr(1, s.size() - 2), numbers)) return std::nullopt;
    if (numbers.size() > 2) return std::nullopt;
    int modifier = numbers.size() == 2 ? numbers[1] : 1;
    switch (final) {
        case '~':
        case '^':
        case '$':
        case '@':
            if (numbers.empty()) return std::nullopt;
            if (final == '^') modifier = 5;
            if (final == '$') modifier = 2;
            if (final == '@') modifier = 6;
            return numbered_key(numbers[0], with_alt(modifier, alt));
        default:
            break;
    }
    if (final >= 'a' && final <= 'd') return rxvt_arrow(final, with_alt(2, alt));
    return lettered_key(final, with_alt(modifier, alt));
}

// The keypad in application mode: "Oj" to "Oy" are * + , - . / and the
// digits, "OX" is =, "OM" Enter.
std::optional<Keystroke> keypad_key(char32_t final) {
    constexpr std::u32string_view kKeypad = U"*+,-./0123456789";
    if (final >= 'j' && final <= 'y')
        return keystroke_for_char(static_cast<int>(kKeypad[final - 'j']));
    if (final == 'X') return keystroke_for_char('=');
    if (final == 'M') return keystroke_for_char(13);
    return std::nullopt;
}

std::optional<Keystroke> ss3_key(std::u32string_view s, bool alt) {
    const char32_t final = s.back();
    std::vector<int> numbers;
    if (!numbers_of(s.substr(1, s.size() - 2), numbers) || numbers.size() > 2) return std::nullopt;
    const int modifier = numbers.empty() ? 1 : numbers.back();
    if (final >= 'a' && final <= 'd') return rxvt_arrow(final, with_alt(5, alt));
    if (const std::optional<Keystroke> key = keypad_key(final)) return key;
    return lettered_key(final, with_alt(modifier, alt));
}

// How far the characters that followed an Esc go towards a sequence.
EscapeStatus escape_status(std::u32string_view after_esc) {
    if (after_esc.empty()) return EscapeStatus::Partial;
    if (after_esc[0] == kEsc) {
        if (after_esc.size() == 1) return EscapeStatus::Partial;
        if (after_esc[1] != '[' && after_esc[1] != 'O') return EscapeStatus::NotSequence;
    } else if (after_esc[0] != '[' && after_esc[0] != 'O') {
        return EscapeStatus::NotSequence;
    }
    const Sequence sequence = sequence_of(after_esc);
    if (sequence.bytes.size() > kLongest) return EscapeStatus::Complete;
    return sequence.bytes[0] == '[' ? csi_status(sequence.bytes) : ss3_status(sequence.bytes);
}

// The key of a complete sequence; nothing for one that names no key (a
// report, a mouse event in a form the library did not take, a paste
// bracket).
std::optional<Keystroke> sequence_key(std::u32string_view after_esc) {
    const Sequence sequence = sequence_of(after_esc);
    const std::u32string_view s = sequence.bytes;
    if (s.size() < 2 || s.size() > kLongest) return std::nullopt;
    return s[0] == '[' ? csi_key(s, sequence.alt) : ss3_key(s, sequence.alt);
}

// Esc with nothing of a sequence after it: alone, or with the character of
// an Alt combination. A control character, or an Esc, that follows is read
// again as a key of its own.
AfterEscape escape_alone(std::u32string_view after_esc) {
    if (after_esc.empty()) return {keystroke_for_char(27), {}};
    const char32_t first = after_esc[0];
    if (first >= 0x20 && first != 0x7f)
        return {alt_keystroke_for_char(first), std::u32string(after_esc.substr(1))};
    return {keystroke_for_char(27), std::u32string(after_esc)};
}

}  // namespace

AfterEscape read_after_escape(const NextCharacter& next) {
    std::u32string read;
    for (;;) {
        const std::optional<char32_t> c = next();
        // Cut short: a single character is an Alt combination, more are the
        // start of a sequence, dropped.
        if (!c) return read.size() <= 1 ? escape_alone(read) : AfterEscape{};
        read += *c;
        switch (escape_status(read)) {
            case EscapeStatus::Partial:
                continue;
            case EscapeStatus::NotSequence:
                return escape_alone(read);
            case EscapeStatus::Complete:
                return {sequence_key(read), {}};
            case EscapeStatus::Broken:
                return {std::nullopt, std::u32string(1, read.back())};
        }
    }
}

std::optional<Keystroke> sequence_keystroke(std::string_view bytes) {
    if (bytes.size() < 2 || bytes[0] != '\x1b') return std::nullopt;
    std::size_t at = 1;
    const AfterEscape after = read_after_escape([&]() -> std::optional<char32_t> {
        if (at == bytes.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes[at++]);
    });
    if (at != bytes.size() || !after.unread.empty()) return std::nullopt;
    return after.key;
}

}  // namespace velkor
