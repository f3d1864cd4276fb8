// A progress line drawn once per record over a long operation: what the
// drawing costs, and how few times the changes reach the display.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <string>

#include "largest_register.h"
#include "platform/terminal_display.h"
#include "support/pseudo_terminal.h"
#include "ui/screen.h"

namespace velkor::bench {
namespace {

constexpr int kRecords = 30000;

// The pass is shown too, so that every pass ends on a line the terminal does
// not show yet.
void draw_progress_line(int pass, int record) {
    put_str(12, 20, 0x0f,
            "Pass " + std::to_string(pass) + ": record " + std::to_string(record) + " of 30000");
}

// Stands for the work done on one record between two draws.
void work_for(std::chrono::microseconds length) {
    const auto until = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < until) {
    }
}

// On the headless display each record stands for one millisecond of work on
// its clock, so the pacing of the updates shows in the count of presents.
void BM_ProgressLineHeadless(benchmark::State& state) {
    HeadlessDisplay& display = headless_screen();
    long long clock = 0;
    const int presents_before = display.present_count();
    int pass = 0;
    for (auto _ : state) {
        ++pass;
        for (int record = 1; record <= kRecords; ++record) {
            display.set_clock(++clock);
            draw_progress_line(pass, record);
        }
        flush_display();
    }
    state.counters["presents"] = benchmark::Counter(display.present_count() - presents_before,
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProgressLineHeadless)->Unit(benchmark::kMillisecond);

// The terminal backend writing to a pseudo-terminal (80 x 25, xterm-256color,
// UTF-8), at the pace of the real clock, with the argument's microseconds of
// work per record.
void BM_ProgressLineTerminal(benchmark::State& state) {
    setenv("LC_ALL", "C.UTF-8", 1);
    testing::PseudoTerminal pty;
    TerminalDisplay terminal;
    if (!pty.ok() || !terminal.open(pty.slave(), pty.slave(), "xterm-256color")) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    screen_start(&terminal);
    flush_display();
    pty.settle(60);
    const int writes_before = terminal.terminal_writes();
    const std::size_t bytes_before = pty.output_size();
    const std::chrono::microseconds work(state.range(0));
    int pass = 0;
    for (auto _ : state) {
        ++pass;
        for (int record = 1; record <= kRecords; ++record) {
            work_for(work);
            draw_progress_line(pass, record);
        }
        flush_display();
    }
    pty.settle(60);
    state.counters["terminal_writes"] = benchmark::Counter(
        terminal.terminal_writes() - writes_before, benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = benchmark::Counter(
        static_cast<double>(pty.output_size() - bytes_before), benchmark::Counter::kAvgIterations);
    screen_stop();
    terminal.close();
}
BENCHMARK(BM_ProgressLineTerminal)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::bench
