// Writes the largest register the limits allow at the path given (a file
// named VELKOR.REG), for the timings of the command line against a journal
// reader. With --sound its months are as full as a sound register's can be
// and it is validated, so that `velkor check` finds nothing to change.
#include <cstdio>
#include <string_view>

#include "context/messages.h"
#include "context/run_context.h"
#include "largest_register.h"
#include "register/open_register.h"

int main(int argc, char** argv) {
    const bool sound = argc == 3 && std::string_view(argv[2]) == "--sound";
    if (argc != 2 && !sound) {
        std::fprintf(stderr, "usage: velkor_write_largest PATH [--sound]\n");
        return 2;
    }
    const velkor::RunContext run;
    velkor::OpenRegister books;
    // A month nearly full warns each time it is written: expected here.
    const velkor::QuietReports quiet;
    if (!sound) {
        velkor::bench::make_largest_register(argv[1]);
        return 0;
    }
    velkor::bench::make_largest_register(argv[1], velkor::bench::kSoundMonth);
    velkor::bench::validate_register_at(argv[1]);
    return 0;
}
