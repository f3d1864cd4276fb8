#pragma once

#include <string>

namespace velkor::testing {

struct CommandRun {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out;
    std::string err;
};

// Runs `command` through the shell in `directory`, standard input empty,
// capturing both outputs.
CommandRun run_command(const std::string& command, const std::string& directory);

// The program with `arguments`, in `directory`.
CommandRun run_velkor(const std::string& arguments, const std::string& directory);

// True when the named program is on the PATH.
bool installed(const std::string& program);

// `text` with every single quote escaped, in single quotes, for the shell.
std::string quoted(const std::string& text);

}  // namespace velkor::testing
