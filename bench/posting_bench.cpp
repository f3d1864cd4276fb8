// Filing and recording batches of lines, and sorting a long result list, on
// the largest register.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "largest_register.h"
#include "register/filing.h"
#include "register/ledger.h"
#include "register/line_sort.h"
#include "register/month_index_io.h"
#include "register/record_lines.h"
#include "register/register_save.h"
#include "register/xact_line.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor::bench {
namespace {

// Times `file` on a fresh copy of a batch of the argument's size, each time
// on the same register.
template <typename File>
void time_batches(benchmark::State& state, File file) {
    FilingRegister books;
    const std::vector<XactLine> batch = FilingRegister::batch(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<XactLine> lines = batch;
        state.ResumeTiming();
        file(lines);
        state.PauseTiming();
        books.put_back();
        state.ResumeTiming();
    }
}

void BM_FileLines(benchmark::State& state) {
    time_batches(state, [](std::vector<XactLine>& lines) {
        std::vector<XactLine*> pointers;
        for (XactLine& line : lines)
            pointers.push_back(&line);
        file_lines(pointers);
    });
}
BENCHMARK(BM_FileLines)->Arg(12)->Arg(120)->Arg(1200)->Unit(benchmark::kMillisecond);

// Filing behind the busy notice and saving the changed ledger records.
void BM_RecordLines(benchmark::State& state) {
    time_batches(state, [](std::vector<XactLine>& lines) {
        record_lines(lines, 0, static_cast<int>(lines.size()) - 1);
    });
}
BENCHMARK(BM_RecordLines)->Arg(12)->Arg(120)->Arg(1200)->Unit(benchmark::kMillisecond);

const char* key_name(int key) {
    static const char* const kNames[] = {"none",   "unsorted", "date",    "check number", "side",
                                         "amount", "category", "account", "payee"};
    return kNames[key];
}

// Every transaction of the register as one result list, sorted by each key.
void BM_SortLines(benchmark::State& state) {
    open_largest_register();
    const int key = static_cast<int>(state.range(0));
    const std::vector<std::int16_t> found = all_records();
    std::vector<std::int16_t> records;
    for (auto _ : state) {
        records = found;
        sort_lines(records, key);
    }
    state.SetLabel(key_name(key));
    state.counters["lines"] = static_cast<double>(found.size());
    close_register();
}
BENCHMARK(BM_SortLines)->DenseRange(SortByDate, SortByPayee)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::bench
