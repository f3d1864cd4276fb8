#include "ui/gadgets.h"

#include "ui/screen.h"

namespace velkor {

// The gadget table is still empty: no gadget takes a key or a click.

bool gadget_hot_key(int) { return false; }

bool gadget_enter() { return false; }

bool gadget_click(int, int) {
    beep();
    return false;
}

void redraw_buttons_in(int, int, int, int) {}

}  // namespace velkor
