#include "platform/escape_sequences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keystrokes.h"

namespace velkor {
namespace {

using Strokes = std::vector<std::pair<int, int>>;  // character, scan code

// The keystrokes of characters that come in all at once, as the terminal
// backend makes them when its library decodes none: after an Esc, what
// follows; the end of the input is a wait that brings nothing.
Strokes keystrokes(const std::u32string& input) {
    std::u32string characters = input;
    std::size_t at = 0;
    const NextCharacter next = [&]() -> std::optional<char32_t> {
        if (at < characters.size()) return characters[at++];
        return std::nullopt;
    };
    Strokes strokes;
    while (at < characters.size()) {
        const char32_t c = characters[at++];
        std::optional<Keystroke> key = keystroke_for_char(static_cast<int>(c));
        if (c == 0x1b) {
            const AfterEscape after = read_after_escape(next);
            characters.insert(at, after.unread);
            key = after.key;
        }
        if (key) strokes.emplace_back(key->ch, key->scan);
    }
    return strokes;
}

Strokes scan(int code) { return {{0, code}}; }

struct Case {
    const char32_t* bytes;
    Strokes strokes;
};

// Each sequence makes its one key, and the "z" typed after it stays a "z".
TEST(EscapeSequences, KeysOfEveryFormWithAndWithoutModifiers) {
    const Case cases[] = {
        // Cursor and editing keys, CSI and SS3.
        {U"\x1b[A", scan(72)},
        {U"\x1bOA", scan(72)},
        {U"\x1b[B", scan(80)},
        {U"\x1bOB", scan(80)},
        {U"\x1b[C", scan(77)},
        {U"\x1bOD", scan(75)},
        {U"\x1b[H", scan(71)},
        {U"\x1bOH", scan(71)},
        {U"\x1b[F", scan(79)},
        {U"\x1bOF", scan(79)},
        {U"\x1b[1~", scan(71)},
        {U"\x1b[4~", scan(79)},
        {U"\x1b[7~", scan(71)},
        {U"\x1b[8~", scan(79)},
        {U"\x1b[2~", scan(82)},
        {U"\x1b[3~", scan(83)},
        {U"\x1b[5~", scan(73)},
        {U"\x1b[6~", scan(81)},
        {U"\x1b[E", scan(76)},
        {U"\x1b[Z", scan(15)},
        // Function keys: xterm, vt220, the Linux console; F11 and F12 have
        // no PC code.
        {U"\x1bOP", scan(59)},
        {U"\x1bOS", scan(62)},
        {U"\x1b[11~", scan(59)},
        {U"\x1b[15~", scan(63)},
        {U"\x1b[17~", scan(64)},
        {U"\x1b[21~", scan(68)},
        {U"\x1b[23~", scan(0)},
        {U"\x1b[24~", scan(0)},
        {U"\x1b[[A", scan(59)},
        {U"\x1b[[E", scan(63)},
        // xterm's modifiers: Shift 2, Alt 3, Ctrl 5.
        {U"\x1b[1;5D", scan(115)},
        {U"\x1b[1;5C", scan(116)},
        {U"\x1b[1;5H", scan(119)},
        {U"\x1b[1;5F", scan(117)},
        {U"\x1b[5;5~", scan(132)},
        {U"\x1b[6;5~", scan(118)},
        {U"\x1b[1;2P", scan(84)},
        {U"\x1b[1;5P", scan(94)},
        {U"\x1b[1;3P", scan(104)},
        {U"\x1b[21;2~", scan(93)},
        {U"\x1b[15;5~", scan(98)},
        {U"\x1b[1;2A", scan(0)},
        {U"\x1b[1;7P", scan(0)},
        {U"\x1bO5D", scan(115)},
        {U"\x1b[3;5~", scan(0)},
        // rxvt: Ctrl arrows after SS3, Shift ones after CSI, ^ for Ctrl.
        {U"\x1bOd", scan(115)},
        {U"\x1b[d", scan(0)},
        {U"\x1b[7^", scan(119)},
        {U"\x1b[3$", scan(0)},
        // An Esc in front adds Alt.
        {U"\x1b\x1bOP", scan(104)},
        {U"\x1b\x1b[21~", scan(113)},
        {U"\x1b\x1b[4~", scan(0)},
        // The keypad in application mode.
        {U"\x1bOp", {{'0', 11}}},
        {U"\x1bOk", {{'+', 0}}},
        {U"\x1bOM", {{13, 28}}},
        // Esc alone, Alt combinations, Esc before a control character.
        {U"\x1by", scan(21)},
        {U"\x1bO", scan(24)},
        {U"\x1b", {{27, 1}}},
        {U"\x1b\x1b", {{27, 1}, {27, 1}}},
        {U"\x1b\r", {{27, 1}, {13, 28}}},
        {U"\x1b\x1by", {{27, 1}, {0, 21}}},
        // Sequences that name no key are dropped whole.
        {U"\x1b[200~", {}},
        {U"\x1b[<0;10;5M", {}},
        {U"\x1b[M !!", {}},
        {U"\x1b[?1;2c", {}},
        {U"\x1b[I", {}},
        {U"\x1b[99~", {}},
        {U"\x1b[1;2;3;4A", {}},
    };
    for (const Case& c : cases) {
        const std::u32string bytes = c.bytes;
        SCOPED_TRACE(::testing::PrintToString(std::string(bytes.begin(), bytes.end())));
        // A lone Esc or Alt-O waits for nothing: the z comes later.
        const bool waits = bytes == U"\x1b" || bytes == U"\x1bO" || bytes == U"\x1b\x1b";
        EXPECT_EQ(keystrokes(bytes), c.strokes);
        if (waits) continue;
        Strokes with_z = c.strokes;
        with_z.emplace_back('z', 44);
        EXPECT_EQ(keystrokes(bytes + U"z"), with_z);
    }
}

// A sequence cut short is dropped; a control character or an Esc that
// breaks into one is read as a key of its own.
TEST(EscapeSequences, CutAndBrokenSequencesLeaveNoText) {
    const Case cases[] = {
        {U"\x1b[1;5", {}},         {U"\x1b[", scan(0)},  // Alt-[, which the PC has no code for
        {U"\x1b[1\r", {{13, 28}}}, {U"\x1b[1\x1b[A", scan(72)},
        {U"\x1bO5\t", {{9, 15}}},  {U"\x1b[[", {}},
    };
    for (const Case& c : cases) {
        const std::u32string bytes = c.bytes;
        SCOPED_TRACE(::testing::PrintToString(std::string(bytes.begin(), bytes.end())));
        EXPECT_EQ(keystrokes(bytes), c.strokes);
    }
}

}  // namespace
}  // namespace velkor
