#pragma once

namespace velkor {

// "view/edit Special Occasions": opens VELKOR.OCC, asks where the display is
// to begin when there are events, runs the occasions screen and closes the
// file.
void occasions_command();

// The occasions shown at start-up, beginning at today.
void occasions_at_start_up();

}  // namespace velkor
