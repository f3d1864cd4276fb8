#pragma once

namespace velkor {

// Key classes: what get_key returns as the first value of a key. Function and
// cursor keys go by their PC keyboard scan codes.
namespace key {
enum : int {
    Char = 0,    // an ordinary character; the character is the second value
    Help = 1,    // F1, or the right mouse button
    Button = 2,  // a push button acted; the second value is its hot key or 0
    Backspace = 8,
    Tab = 9,  // the "backup" key
    Enter = 13,
    ShiftTab = 15,
    Esc = 27,    // also F10
    CtrlL = 38,  // "list choices"
    F1 = 59,     // turned into Help by get_key
    F2 = 60,     // calculator
    F3 = 61,
    F4 = 62,
    F5 = 63,
    F6 = 64,
    F7 = 65,
    F8 = 66,
    F9 = 67,
    F10 = 68,  // turned into Esc by get_key
    Home = 71,
    Up = 72,
    PgUp = 73,
    Left = 75,
    Right = 77,
    End = 79,
    Down = 80,
    PgDn = 81,
    Ins = 82,
    Del = 83,
    ShiftF1 = 84,  // to ShiftF1 + 9 for Shift-F10
    CtrlF1 = 94,   // to CtrlF1 + 9
    AltF1 = 104,   // to AltF1 + 9
    CtrlPrtSc = 114,
    CtrlLeft = 115,
    CtrlRight = 116,
    CtrlBackspace = 127,
    Char165 = 165,  // the character 165, passed as its own class
};
}  // namespace key

// A key: its class and its character (0 when there is none).
struct Key {
    int key_class = 0;
    int ch = 0;
};

// The next key: from the queue, or else the keyboard or the mouse. Hot keys,
// Enter and clicks are offered to the active push buttons first. With
// `show_indicator` the lock indicator is kept up to date while waiting.
Key get_key(bool show_indicator);
// get_key for the lists that scroll (scroll boxes, pick lists, grids, the
// register editor): a turn of the mouse wheel there is three Up or Down keys.
// Elsewhere the wheel does nothing.
Key get_scrolling_key(bool show_indicator);
constexpr int kWheelLines = 3;

// True when a queued key, a keystroke or a mouse action is waiting (mouse
// actions are turned into queued keys here).
bool key_available();

// Empties the queue and the keystrokes already typed.
void flush_keys();

// The key queue holds up to 100 keys. queue_key appends (a full queue drops
// its oldest key and beeps; a pair of zeros is not queued); push_key puts the
// key in front (a full queue beeps and drops the new key).
constexpr int kKeyQueueSize = 100;
void queue_key(int key_class, int ch);
void push_key(int key_class, int ch);

// Mouse mode bits.
constexpr int kMouseShowPointer = 4;
constexpr int kMouseButtonsListen = 8;  // a left click goes to the push buttons, not Enter

// Sets the mouse mode and returns the previous bits, to be given back when
// the caller is done.
int set_mouse_mode(int bits);
bool mouse_present();

struct MouseState {
    int buttons = 0;  // kMouseLeft, kMouseRight, kMouseMiddle (platform/display.h)
    int row = 1;
    int col = 1;
};
// The buttons held and the pointer's cell now (waits briefly for news while a
// button is held, so that loops following a drag do not spin).
MouseState mouse_state();

// The lock indicator at row 25, column 75: "lc " (Caps Lock cannot be read
// from a terminal), then "123" or "<->" for the program's Num Lock state.
void show_lock_indicator();
// Switches the Num Lock state and returns the previous one.
bool set_num_lock(bool on);
bool num_lock();

// What Ctrl-P starts: the screen print.
using ScreenPrintHook = void (*)();
ScreenPrintHook set_screen_print_hook(ScreenPrintHook hook);

}  // namespace velkor
