#pragma once

namespace velkor {

// The whole program: command line, start-up, the menu bar, shutdown.
// Returns the process exit status.
int run_program(int argc, char** argv);

}  // namespace velkor
