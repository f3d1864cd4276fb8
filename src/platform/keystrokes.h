#pragma once

#include <string_view>

#include "platform/display.h"

namespace velkor {

// Keystrokes as a PC keyboard would report them, made from what a terminal
// delivers. A scan code of 0 stands for a key the PC has no code for; the
// input layer refuses it with a beep.

// A key that the terminal library decoded, by the library's name for it
// ("KEY_F(13)", "KEY_HOME", "kLFT5", ...).
Keystroke keystroke_for_key_name(std::string_view name);

// A character byte (code page 437), with the scan code of its key where the
// character needs one (Ctrl-L, Enter, Tab and the letters).
Keystroke keystroke_for_char(int byte);

// Esc followed by a character: the Alt combination of that character's key.
Keystroke alt_keystroke_for_char(char32_t ch);

// The Backspace key, and the other of the bytes 8 and 127 (Ctrl-Backspace).
Keystroke backspace_keystroke();
Keystroke ctrl_backspace_keystroke();

}  // namespace velkor
