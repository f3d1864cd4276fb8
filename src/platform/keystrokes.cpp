#include "platform/keystrokes.h"

#include <cstring>

namespace velkor {

namespace {

struct NamedKey {
    const char* name;
    std::uint8_t scan;
};

// Cursor and editing keys, the keypad's cursor keys, and the Ctrl
// combinations a PC keyboard has codes for (Ctrl-Home, Ctrl-End, Ctrl-PgUp
// and Ctrl-PgDn are refused by the input layer, as on the PC).
constexpr NamedKey kNamedKeys[] = {
    {"KEY_HOME", 71}, {"KEY_UP", 72},   {"KEY_PPAGE", 73}, {"KEY_LEFT", 75}, {"KEY_RIGHT", 77},
    {"KEY_END", 79},  {"KEY_DOWN", 80}, {"KEY_NPAGE", 81}, {"KEY_IC", 82},   {"KEY_DC", 83},
    {"KEY_A1", 71},   {"KEY_A3", 73},   {"KEY_B2", 76},    {"KEY_C1", 79},   {"KEY_C3", 81},
    {"KEY_BTAB", 15}, {"kLFT5", 115},   {"kRIT5", 116},    {"kHOM5", 119},   {"kEND5", 117},
    {"kNXT5", 118},   {"kPRV5", 132},
};

// The scan codes of the main keys, by the unshifted character they carry.
constexpr const char* kKeyRows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "zxcvbnm,./"};
constexpr int kKeyRowFirstScan[] = {2, 16, 30, 44};

int scan_of_main_key(char32_t ch) {
    if (ch >= 'A' && ch <= 'Z') ch = ch - 'A' + 'a';
    if (ch == ' ') return 57;
    if (ch == '\\') return 43;
    for (int row = 0; row < 4; ++row) {
        const char* found =
            ch < 0x80 && ch != 0 ? std::strchr(kKeyRows[row], static_cast<int>(ch)) : nullptr;
        if (found) return kKeyRowFirstScan[row] + static_cast<int>(found - kKeyRows[row]);
    }
    return 0;
}

// Function key n of the terminal: F1 to F10 plain, F13 to F22 with Shift,
// F25 to F34 with Ctrl, F49 to F58 with Alt (as xterm numbers them).
std::uint8_t function_key_scan(int n) {
    if (n >= 1 && n <= 10) return static_cast<std::uint8_t>(58 + n);
    if (n >= 13 && n <= 22) return static_cast<std::uint8_t>(84 + n - 13);
    if (n >= 25 && n <= 34) return static_cast<std::uint8_t>(94 + n - 25);
    if (n >= 49 && n <= 58) return static_cast<std::uint8_t>(104 + n - 49);
    return 0;
}

}  // namespace

Keystroke keystroke_for_key_name(std::string_view name) {
    constexpr std::string_view kFunction = "KEY_F(";
    if (name.substr(0, kFunction.size()) == kFunction) {
        int n = 0;
        for (char c : name.substr(kFunction.size())) {
            if (c < '0' || c > '9') break;
            n = n * 10 + (c - '0');
        }
        return Keystroke{0, function_key_scan(n)};
    }
    if (name == "KEY_BACKSPACE") return backspace_keystroke();
    if (name == "KEY_ENTER") return Keystroke{13, 28};
    for (const NamedKey& key : kNamedKeys) {
        if (name == key.name) return Keystroke{0, key.scan};
    }
    return Keystroke{0, 0};
}

Keystroke keystroke_for_char(int byte) {
    const auto ch = static_cast<std::uint8_t>(byte);
    switch (byte) {
        case 8:
            return backspace_keystroke();
        case 9:
            return Keystroke{9, 15};
        case 13:
            return Keystroke{13, 28};
        case 27:
            return Keystroke{27, 1};
        default:
            break;
    }
    if (byte >= 1 && byte <= 26) {
        return Keystroke{ch, static_cast<std::uint8_t>(scan_of_main_key('a' + byte - 1))};
    }
    return Keystroke{ch, static_cast<std::uint8_t>(scan_of_main_key(static_cast<char32_t>(ch)))};
}

Keystroke alt_keystroke_for_char(char32_t ch) {
    const int scan = scan_of_main_key(ch);
    if (scan >= 2 && scan <= 13) return Keystroke{0, static_cast<std::uint8_t>(scan - 2 + 120)};
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    return Keystroke{0, static_cast<std::uint8_t>(letter ? scan : 0)};
}

Keystroke backspace_keystroke() { return Keystroke{8, 14}; }

Keystroke ctrl_backspace_keystroke() { return Keystroke{127, 14}; }

}  // namespace velkor
