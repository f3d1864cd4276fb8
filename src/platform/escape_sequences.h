#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"

namespace velkor {

// What follows an Esc from the terminal. The terminal library decodes the
// keys its description names; the others arrive as Esc and the bytes of
// their sequence (tmux sends Esc [ 1 ~ for Home where xterm's description
// says Esc O H). Recognised whatever the description says: the CSI and SS3
// forms of the cursor and editing keys, the arrows and F1 to F12 with
// xterm's modifier parameter, the forms of rxvt and the Linux console, and
// the keypad in application mode; an Esc in front of a sequence adds Alt.
// Any other whole sequence is dropped, and so is one cut short, so that no
// byte of a sequence is taken for typed text.

struct AfterEscape {
    // The keystroke: Esc alone, an Alt combination or the key of a
    // sequence (with scan code 0 for a key the PC keyboard has no code for,
    // which the input layer refuses). Nothing for a dropped sequence.
    std::optional<Keystroke> key;
    // Characters read that belong to what comes next, to be read again first.
    std::u32string unread;
};

// The next character from the terminal when one comes at once; nothing when
// none does (or the library decoded the next key itself).
using NextCharacter = std::function<std::optional<char32_t>()>;

// Reads what follows an Esc just read.
AfterEscape read_after_escape(const NextCharacter& next);

// The key of one whole sequence, Esc first; nothing when it names none. For
// a key that the terminal library decodes under a name of the terminal's
// description that is not one of the usual ones (linux's kcbt2).
std::optional<Keystroke> sequence_keystroke(std::string_view bytes);

}  // namespace velkor
