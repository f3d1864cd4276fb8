#include "cli/subcommands.h"
#include "context/run_context.h"
#include "shell/program.h"

// A command of the command line runs without the screens; anything else
// starts them. Either runs in the program's one context.
int main(int argc, char** argv) {
    const velkor::RunContext run;
    if (velkor::is_subcommand(argc, argv)) return velkor::run_subcommand(argc, argv);
    return velkor::run_program(argc, argv);
}
