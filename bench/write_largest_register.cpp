// Writes the largest register the limits allow at the path given, for the
// timing of `velkor check` against a journal reader.
#include <cstdio>

#include "bench_books.h"
#include "values/report.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velkor_write_largest PATH\n");
        return 2;
    }
    // A month nearly full warns each time it is written: expected here.
    velkor::set_report_sink([](velkor::ReportKind, std::string_view) {});
    velkor::bench::make_largest_register(argv[1]);
    return 0;
}
