#pragma once

namespace velkor {

// The entries of the gadget table that keyboard and mouse input use.

// Offers a hot-key character to the active gadgets; true when one acted.
bool gadget_hot_key(int ch);
// Activates the default gadget; true when there is one and it acted.
bool gadget_enter();
// Dispatches a left press at the cell to the gadget under it (following the
// button until it is released, as the gadget's kind asks); beeps when no
// active gadget is there. True when a gadget acted.
bool gadget_click(int row, int col);
// Redraws every framed push button overlapping the rectangle.
void redraw_buttons_in(int first_row, int last_row, int first_col, int last_col);

}  // namespace velkor
