#pragma once

namespace velkor {

// Ends the process with `status`: std::exit unless a test has put its own
// hook in place.
void end_process(int status);

// What ends the process; tests put their own in place. nullptr restores
// std::exit. Returns the hook replaced (nullptr for std::exit).
using ExitHook = void (*)(int status);
ExitHook set_exit_hook(ExitHook hook);

}  // namespace velkor
