#pragma once

#include <string_view>
#include <vector>

namespace velkor {

// Placement and closing flags of message_box.
constexpr int kBoxAtRow2 = 2;       // the box's top on row 2
constexpr int kBoxAtBottom = 4;     // the box's last row one above the screen's last row
constexpr int kBoxScreenWidth = 8;  // wrap the message to the screen width
constexpr int kBoxNoRedraw = 16;    // close without redrawing what was under it

// The result of a box that could not be shown (no room for its window or its
// saved buttons): no button was chosen.
constexpr int kBoxNotShown = -1;

// Shows `message` in a pop-up window with a row of push buttons and waits
// until one is chosen; returns its index from 0. A label starting with "%D"
// is the default (Enter), "%E" the Escape button, "%B" the backup button
// (Tab); the marker is not shown. The list ends at the first empty label.
int message_box(int flags, std::string_view title, std::string_view message,
                const std::vector<std::string_view>& buttons);

}  // namespace velkor
