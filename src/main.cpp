#include "cli/subcommands.h"
#include "shell/program.h"

// A command of the command line runs without the screens; anything else
// starts them.
int main(int argc, char** argv) {
    if (velkor::is_subcommand(argc, argv)) return velkor::run_subcommand(argc, argv);
    return velkor::run_program(argc, argv);
}
