#include "shell/program.h"

#include <cstdio>
#include <cstring>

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
    return 0;
}

}  // namespace velkor
