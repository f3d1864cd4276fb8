/*
 * Turns keys and mouse presses into gadget callbacks. A key searches the table from slot 1
 * upwards, while a click asks gadget_at, which prefers the highest number. A click on a gadget
 * that does not act at once is followed here through mouse_state until the button is up or a
 * repeating callback stops it. Gadgets are passed by number and looked up again, since a callback
 * can free a slot.
 */
#include "platform/clock.h"
#include "ui/gadget_table.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {

namespace {

// How long a push button is shown pressed when its hot key works it.
constexpr int kPressedShowMs = 100;

// The gadget must be in use, as the pointer is not checked here. For rows 5 to 7, a press on row 6
// gives from_top 1 and to_bottom 1.
GadgetHit hit_at(int gadget, int event, int row, int column) {
    const Gadget& g = *gadget_in_use(gadget);
    GadgetHit hit;
    hit.event = event;
    hit.gadget = gadget;
    if (event == kGadgetMouseEvent) {
        hit.from_top = row - g.first_row;
        hit.from_left = column - g.first_column;
        hit.to_bottom = g.last_row - row;
        hit.to_right = g.last_column - column;
    }
    return hit;
}

void call_back(int gadget, int event, int row = 0, int column = 0) {
    const Gadget* g = gadget_in_use(gadget);
    if (g && g->callback) g->callback(hit_at(gadget, event, row, column));
}

bool mouse_over(int gadget, const MouseState& m) {
    const Gadget* g = gadget_in_use(gadget);
    return g && gadget_contains(*g, m.row, m.col);
}

bool left_held(const MouseState& m) { return (m.buttons & kMouseLeft) != 0; }

}  // namespace

bool gadget_hot_key(int ch) {
    // A space in hot_key means no hot key, so it must not match such gadgets.
    if (ch == ' ') return false;
    const GadgetTable& table = gadget_table();
    for (int n = 1; n <= table.highest; ++n) {
        const Gadget& g = table.slots[static_cast<size_t>(n)];
        if (!g.in_use || !g.active || g.hot_key != ch) continue;
        if (g.kind == kGadgetPushButton) {
            show_pressed(n, true);
            // Sends the pressed look out before the pause; otherwise it might never be seen.
            flush_display();
            pause_ms(kPressedShowMs);
            show_pressed(n, false);
        }
        call_back(n, kGadgetKeyEvent);
        return true;
    }
    return false;
}

bool gadget_enter() {
    const GadgetTable& table = gadget_table();
    for (int n = 1; n <= table.highest; ++n) {
        const Gadget& g = table.slots[static_cast<size_t>(n)];
        if (g.in_use && g.active && g.is_default) {
            call_back(n, kGadgetKeyEvent);
            return true;
        }
    }
    return false;
}

bool gadget_click(int row, int column) {
    const int n = gadget_at(row, column);
    if (n == 0) {
        beep();
        return false;
    }
    switch (gadget_in_use(n)->kind) {
        case kGadgetImmediate:
            call_back(n, kGadgetMouseEvent, row, column);
            return true;
        case kGadgetRepeat: {
            // Starts from the press itself, so a callback runs once even when the button is
            // already up again. Later rounds use the pointer's new place.
            MouseState m{kMouseLeft, row, column};
            while (left_held(m)) {
                const Gadget* g = gadget_in_use(n);
                if (!g || !g->callback || !g->callback(hit_at(n, kGadgetMouseEvent, m.row, m.col)))
                    break;
                m = mouse_state();
            }
            return true;
        }
        case kGadgetPushButton: {
            bool inside = true;
            show_pressed(n, true);
            MouseState m{kMouseLeft, row, column};
            while (left_held(m)) {
                m = mouse_state();
                if (mouse_over(n, m) != inside) {
                    inside = !inside;
                    show_pressed(n, inside);
                }
            }
            // Leaving the button already drew it as released, so there is nothing to restore.
            if (!inside) return false;
            show_pressed(n, false);
            call_back(n, kGadgetMouseEvent, m.row, m.col);
            return true;
        }
        default: {
            MouseState m{kMouseLeft, row, column};
            while (left_held(m))
                m = mouse_state();
            // The release must find the same gadget, still active and topmost at that cell.
            if (gadget_at(m.row, m.col) != n) return false;
            call_back(n, kGadgetMouseEvent, m.row, m.col);
            return true;
        }
    }
}

}  // namespace velkor
