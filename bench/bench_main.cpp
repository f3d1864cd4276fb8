#include <benchmark/benchmark.h>

#include "register/open_register.h"

// The benchmarks build their registers in, and work on, one register object.
int main(int argc, char** argv) {
    velkor::OpenRegister books;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
