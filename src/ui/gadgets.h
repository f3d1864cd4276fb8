#pragma once

#include <string_view>

namespace velkor {

// Gadgets: rectangles of the screen that answer the mouse, a hot key and,
// for the default one, Enter. A push button is a gadget drawn as a framed box
// with a centred label. All gadgets live in one table of kGadgetSlots slots,
// numbered from 1.

constexpr int kGadgetSlots = 33;

// Flags of add_gadget and add_button.
constexpr int kGadgetActive = 1;
constexpr int kGadgetDefault = 2;
constexpr int kGadgetNoFrame = 4;
constexpr int kGadgetImmediate = 8;    // acts on the press
constexpr int kGadgetRepeat = 16;      // acts again and again while the button is held
constexpr int kGadgetPushButton = 32;  // shown pressed while held, acts on release over it
constexpr int kGadgetFirstCharHotKey = 64;
constexpr int kGadgetPixels = 128;  // the rectangle is in graphics pixels

// Kinds: how a gadget answers the left mouse button.
constexpr int kGadgetClick = 0;  // acts when the button is released over it

// Events a callback is called with.
constexpr int kGadgetKeyEvent = 1;  // hot key or Enter
constexpr int kGadgetMouseEvent = 2;

// What a callback learns: the event, the pointer's distance from the
// rectangle's top left and bottom right corners (0 for key events), and the
// gadget's number.
struct GadgetHit {
    int event = 0;
    int from_top = 0;
    int from_left = 0;
    int to_bottom = 0;
    int to_right = 0;
    int gadget = 0;
};

// Returns true when it acted.
using GadgetCallback = bool (*)(const GadgetHit& hit);

// A mouse area of `height` rows by `width` columns; nothing is drawn.
// Returns the gadget number, 0 when the table is full.
int add_gadget(int row, int height, int column, int width, int flags, GadgetCallback callback);

// A push button three rows high whose label stands on `row` (the frame is on
// the rows above and below). A negative column centres the button on column
// -column. Width 0 is the label length plus 4. With kGadgetNoFrame the gadget
// covers only the label row and nothing is drawn (the caller writes the label).
int add_button(int row, int column, int flags, std::string_view label, int width,
               GadgetCallback callback);
// add_button at a place relative to window `window`.
int add_window_button(int window, int row, int column, int flags, std::string_view label, int width,
                      GadgetCallback callback);

// Frees a gadget (-1: all of them); with `redraw` its area is written out
// again from the shadow screen.
void remove_gadget(int gadget, bool redraw);
void activate_gadget(int gadget);
void deactivate_gadget(int gadget);   // -1: all of them
void set_default_gadget(int gadget);  // 0: none
void set_button_label(int gadget, std::string_view text);
void show_pressed(int gadget, bool pressed);

// Saves which gadgets are active and which is the default, then deactivates
// them all. Returns the level, 0 when every level is in use.
constexpr int kGadgetListLevels = 8;
int save_gadget_list();
void restore_gadget_list(int level);

// The highest-numbered active gadget containing the cell, or 0.
int gadget_at(int row, int column);

// Forgets every gadget and saved gadget list (screen start-up).
void reset_gadgets();

// Entries of the input loop.
bool gadget_hot_key(int ch);  // true when a gadget with that hot key acted
bool gadget_enter();          // true when there is a default gadget and it acted
// A left press at the cell, followed until the button is released as the
// gadget's kind asks; beeps when no active gadget is there. True when a
// gadget acted.
bool gadget_click(int row, int column);
void redraw_buttons_in(int first_row, int last_row, int first_column, int last_column);

}  // namespace velkor
