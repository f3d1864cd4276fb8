#include "shell/program.h"

#include <cstdio>
#include <cstring>

#include "books/shutdown.h"
#include "platform/file.h"
#include "platform/terminal_display.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace velkor {

namespace {

constexpr const char* kVersion = "4.01";

void print_usage() {
    std::printf(
        "Usage: velkor [G]\n"
        "  A first argument containing the letter G asks for graphics mode.\n"
        "  --help     show this text\n"
        "  --version  show the version number\n");
}

}  // namespace

int run_program(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        print_usage();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("VELKOR %s\n", kVersion);
        return 0;
    }
    let_oversized_writes_fail();
    TerminalDisplay terminal;
    if (!terminal.open()) {
        std::fprintf(stderr, "VELKOR cannot use this terminal.\n");
        return 1;
    }
    start_up(read_command_line(argc, argv), &terminal);
    main_menu();
    shutdown();
    return 0;
}

}  // namespace velkor
