// Loading, saving and the whole-table work on the largest register.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "largest_register.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/register_save.h"
#include "register_screens/register_open.h"

namespace velkor::bench {
namespace {

// Opening and loading the tables into the ledger, as "Change register file"
// does; the close after each load is not timed.
void BM_LoadLargestRegister(benchmark::State& state) {
    open_largest_register();
    for (auto _ : state) {
        state.PauseTiming();
        close_register();
        state.ResumeTiming();
        load_register(false);
    }
    close_register();
}
BENCHMARK(BM_LoadLargestRegister)->Unit(benchmark::kMillisecond);

// Saving with every account, category and the header changed, flushed to the
// disk.
void BM_SaveLargestRegister(benchmark::State& state) {
    open_largest_register();
    Ledger& l = ledger();
    for (auto _ : state) {
        state.PauseTiming();
        for (Account& a : l.accounts)
            a.changed = true;
        for (Side side : {Side::Income, Side::Expense}) {
            for (Category& c : categories(side))
                c.changed = true;
        }
        l.header_changed = true;
        state.ResumeTiming();
        if (!save_changes()) state.SkipWithError("save failed");
    }
    close_register();
}
BENCHMARK(BM_SaveLargestRegister)->Unit(benchmark::kMillisecond);

// Writing a full month index whose entries stand in reverse date order, the
// worst case for its sort.
void BM_WriteFullMonthIndexReversed(benchmark::State& state) {
    open_largest_register();
    const int slot = 1;
    MonthIndex sorted;
    read_month_index(slot, sorted);
    MonthIndex reversed = sorted;
    std::reverse(reversed.records.begin(), reversed.records.begin() + reversed.count);
    std::reverse(reversed.dates.begin(), reversed.dates.begin() + reversed.count);
    MonthIndex index;
    for (auto _ : state) {
        index = reversed;
        if (!write_month_index(slot, index)) state.SkipWithError("write failed");
    }
    state.counters["entries"] = reversed.count;
    close_register();
}
BENCHMARK(BM_WriteFullMonthIndexReversed)->Unit(benchmark::kMicrosecond);

void BM_RecomputeTotals(benchmark::State& state) {
    open_largest_register();
    for (auto _ : state) {
        recompute_totals(all_months());
        benchmark::DoNotOptimize(ledger().expenses[0].amounts);
    }
    close_register();
}
BENCHMARK(BM_RecomputeTotals)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor::bench
