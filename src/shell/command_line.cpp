/*
 * Derives the graphics flag from the first argument: "-g" sets it, no argument leaves it false.
 */
#include "shell/command_line.h"

#include "values/text.h"

namespace velkor {

CommandLine read_command_line(int argc, char** argv) {
    CommandLine command_line;
    if (argc > 1 && argv[1])
        command_line.graphics = to_upper(argv[1]).find('G') != std::string::npos;
    return command_line;
}

}  // namespace velkor
