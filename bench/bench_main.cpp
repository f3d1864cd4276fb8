#include <benchmark/benchmark.h>

#include "context/run_context.h"
#include "register/open_register.h"

// The benchmarks run in one context and build their registers in, and work
// on, one register object.
int main(int argc, char** argv) {
    const velkor::RunContext run;
    velkor::OpenRegister books;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
