#pragma once

namespace velkor {

// True when the arguments ask for a command of the command line (check,
// export, list, report, summary, --help, --version) instead of the screens,
// and always when standard output is no terminal.
bool is_subcommand(int argc, char** argv);

// Runs that command and answers the process's exit status; without a
// command, the usage on standard error and status 2.
int run_subcommand(int argc, char** argv);

}  // namespace velkor
