/*
 * Delivers the next key to the program, letting push buttons act on it first. Queued keys come
 * before fresh keystrokes, and both end in finished, which renames F1 and F10. A Button key with
 * character 0 tells the caller that a button has already acted.
 */
#include "ui/gadgets.h"
#include "ui/key_input.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {

namespace {

constexpr int kCtrlP = 16;
constexpr int kScanL = 38;

ScreenPrintHook screen_print = nullptr;

// The letters of the keys, by scan code, for the Alt combinations.
char alt_letter(int scan) {
    constexpr const char* kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    constexpr int kFirst[] = {16, 30, 44};
    // Each row covers consecutive scan codes from its first one. Scan 38 has offset 8 in the
    // second row, which is L; codes between the rows give 0.
    for (int row = 0; row < 3; ++row) {
        const int offset = scan - kFirst[row];
        int length = 0;
        while (kRows[row][length] != 0)
            ++length;
        if (offset >= 0 && offset < length) return kRows[row][offset];
    }
    return 0;
}

Key offered_to_buttons(Key key) {
    // Alt letters are upper case, as are the stored hot keys. When no button takes the letter, it
    // stays in the key for the caller.
    if (key.key_class == key::Button && key.ch != 0 && gadget_hot_key(key.ch)) key.ch = 0;
    return key;
}

// A keystroke as a key; false when it is refused (with a beep) or only starts
// the screen print.
bool decode(const Keystroke& stroke, Key& key) {
    const int ch = stroke.ch;
    if (ch != 0) {
        // Character 12 with another scan code falls through to the refused control characters.
        if (ch == 12 && stroke.scan == kScanL) {
            key = Key{key::CtrlL, 0};
        } else if (ch == kCtrlP) {
            if (screen_print) screen_print();
            return false;
        } else if (ch < 32 && ch != 8 && ch != 9 && ch != 13 && ch != 27) {
            beep();
            return false;
        } else if (ch == 13) {
            // Enter works the default button if there is one, and is an ordinary Enter otherwise.
            key = gadget_enter() ? Key{key::Button, 0} : Key{key::Enter, 0};
        } else if (ch == 8 || ch == 9 || ch == 27 || ch == 127 || ch == 165) {
            key = Key{ch, 0};
        } else {
            key = Key{key::Char, ch};
        }
        return true;
    }
    const char letter = alt_letter(stroke.scan);
    if (letter != 0) {
        key = offered_to_buttons(Key{key::Button, letter});
    } else if (stroke.scan == 15) {
        key = Key{key::ShiftTab, 0};
    } else if (stroke.scan >= key::F1 && stroke.scan <= key::CtrlRight) {
        key = Key{stroke.scan, 0};
    } else {
        beep();
        return false;
    }
    return true;
}

Key finished(Key key) {
    if (key.key_class == key::F1) key.key_class = key::Help;
    if (key.key_class == key::F10) key.key_class = key::Esc;
    return key;
}

}  // namespace

ScreenPrintHook set_screen_print_hook(ScreenPrintHook hook) {
    ScreenPrintHook old = screen_print;
    screen_print = hook;
    return old;
}

Key get_key(bool show_indicator) {
    for (;;) {
        Key key;
        if (take_queued_key(key)) return finished(offered_to_buttons(key));
        while (!key_available()) {
            if (show_indicator) show_lock_indicator();
            flush_display();
            // When no more input can come, Esc is returned so that the caller is not left waiting.
            if (!wait_for_input()) return Key{key::Esc, 0};
        }
        // A mouse press may have queued a key while waiting; going round again takes it before any
        // keystroke.
        if (!key_queue_empty()) continue;
        Keystroke stroke;
        if (take_keystroke(stroke) && decode(stroke, key)) return finished(key);
    }
}

}  // namespace velkor
