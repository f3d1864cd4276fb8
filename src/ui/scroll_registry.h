#pragma once

#include "ui/scroll_box.h"

namespace velkor {

constexpr int kScrollBoxSlots = 4;

// Enters the box in the registry so that it is drawn again when a window over
// it closes. An active box becomes the current one; the box that was current
// becomes inactive until this one is dropped. Returns the slot (1 to 4), 0
// when every slot is taken.
int scroll_register(ScrollBox& box);
void scroll_drop(ScrollBox& box);

// The box taking keys, or nullptr.
ScrollBox* current_scroll_box();

// Draws again the frames, lines and bars of the registered boxes that overlap
// the rectangle and that no window opened after them still covers. Called by
// the window stack when it puts a saved area back.
void scroll_redraw_uncovered(int first_row, int last_row, int first_column, int last_column);

}  // namespace velkor
