#pragma once

#include "printing/print_console.h"

namespace velkor {

// The print jobs' console on the screens: the destination and printer
// questions, VELKOR.OUT found through the file prompts, and the screen as a
// destination. The screens' front end gives it to the core.
PrintConsole& print_prompts();

}  // namespace velkor
