// Validation of the largest register: as it stands, and with transactions
// filed in the wrong month, which validation moves into their own. The
// pauses that the busy notices ask for are skipped and reported apart from
// the work, as pause_ms per validation.
#include <benchmark/benchmark.h>

#include "largest_register.h"
#include "platform/clock.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "values/calendar.h"

namespace velkor::bench {
namespace {

long long paused_ms = 0;
void count_pause(int ms) { paused_ms += ms; }

// Makes room for `count` transactions in February and rewrites as many of
// January's with February dates, their entries left in January's index.
void misfile(int count) {
    MonthIndex february;
    read_month_index(2, february);
    february.count -= count;
    write_month_index(2, february);
    MonthIndex january;
    read_month_index(1, january);
    for (int i = 0; i < count; ++i) {
        Xact xact;
        read_xact(january.records[i], xact);
        xact.date = date_encode(kYear, 2, 10);
        write_xact(january.records[i], xact);
    }
}

void time_validation(benchmark::State& state, int misfiled) {
    const PauseHook skipped = set_pause_hook(count_pause);
    paused_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open_largest_register();
        misfile(misfiled);
        state.ResumeTiming();
        if (!rebuild_register(false)) state.SkipWithError("validation did not run");
    }
    state.counters["pause_ms"] =
        benchmark::Counter(static_cast<double>(paused_ms), benchmark::Counter::kAvgIterations);
    set_pause_hook(skipped);
    close_register();
}

void BM_ValidateLargestRegister(benchmark::State& state) { time_validation(state, 0); }
BENCHMARK(BM_ValidateLargestRegister)->Unit(benchmark::kMillisecond);

void BM_ValidateMisfiled(benchmark::State& state) {
    time_validation(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ValidateMisfiled)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::bench
