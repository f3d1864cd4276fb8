#pragma once

namespace velkor {

// True when the first argument asks for a command of the command line
// (check, export, summary, --help, --version) instead of the screens.
bool is_subcommand(int argc, char** argv);

// Runs that command and answers the process's exit status.
int run_subcommand(int argc, char** argv);

}  // namespace velkor
