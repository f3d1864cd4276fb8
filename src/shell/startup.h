#pragma once

#include "platform/display.h"
#include "shell/command_line.h"

namespace velkor {

// Start-up, in its order: the screen on `display` (with the graphics
// warning when graphics mode was asked for), the category report orders,
// today's date text, the preferences, then the register and what follows it.
void start_up(const CommandLine& command_line, DisplayBackend* display);

}  // namespace velkor
