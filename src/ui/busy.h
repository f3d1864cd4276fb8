#pragma once

#include <string_view>

namespace velkor {

// The "Please wait ..." window shown during long operations: 35 columns
// wide, centred, the message wrapped below its first row. With `warn`, the
// user is first told that the operation cannot be interrupted.
void busy_open(std::string_view message, bool warn);
// Closes the busy window opened last, after a short pause so that a very
// short operation still shows it.
void busy_close();

}  // namespace velkor
