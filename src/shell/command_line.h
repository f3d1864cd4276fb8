#pragma once

namespace velkor {

struct CommandLine {
    bool graphics = false;  // graphics display mode was asked for
};

// Only the first argument counts: upper-cased, a "G" anywhere in it asks for
// graphics mode. Every other argument and letter is ignored.
CommandLine read_command_line(int argc, char** argv);

}  // namespace velkor
