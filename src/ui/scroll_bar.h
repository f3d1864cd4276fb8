#pragma once

#include "ui/scroll_box.h"

namespace velkor {

constexpr int kScrollBarSlots = 3;

// Adds a scroll bar to the box: an arrow at each end that scrolls while held
// and a thumb area between them that scrolls to the place clicked. `row` and
// `column` are screen places of the upper arrow; the bar is `height` rows.
// Returns the bar number (also kept in the box), 0 when none is free.
int scroll_bar_add(ScrollBox& box, int row, int height, int column);
void scroll_bar_remove(ScrollBox& box);

// Draws the box's bar with its thumb at the box's first visible line.
void scroll_bar_draw(const ScrollBox& box);
// Moves the thumb after the box scrolled.
void scroll_bar_follow(const ScrollBox& box);

}  // namespace velkor
