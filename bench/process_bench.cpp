// The whole program as the user meets it, started in a pseudo-terminal: from
// the start to the menu bar on a copy of the largest register (with no key,
// and with a key struck as soon as the title shows); on a copy of the
// household register of the fixtures (the largest one's full months
// each ask to be acknowledged), the Validate command from Proceed to its
// periods table and from its Ok back to the menu bar, and File > Save from the
// choice back to the menu bar. Each flow runs twice, once
// as it is and once with the pauses skipped (VELKOR_PAUSES=0): the time reported is the work,
// pause_ms what the pauses add. The screen is looked at again as soon as more output comes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "largest_register.h"
#include "support/pseudo_terminal.h"
#include "support/screen_shows.h"
#include "support/terminal_model.h"

namespace velkor::bench {
namespace {

using Clock = std::chrono::steady_clock;
using testing::PseudoTerminal;

constexpr int kTimeoutMs = 20000;
constexpr const char* kHouseholdRegister = VELKOR_FIXTURES_DIR "/household-1991.reg";

// One run of the program in a directory of its own.
class ProgramRun {
  public:
    ProgramRun(bool pauses, bool largest) {
        char pattern[] = "/tmp/velkor-bench-run-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) std::abort();
        dir_ = pattern;
        const std::string copy = dir_ + "/VELKOR.REG";
        if (largest) {
            copy_largest_register(copy);
        } else {
            std::filesystem::copy_file(kHouseholdRegister, copy);
            std::filesystem::permissions(
                copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
        std::vector<std::string> env = {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_,
                                        "VELKOR_PRINTER=/dev/null"};
        if (!pauses) env.push_back("VELKOR_PAUSES=0");
        started_ = Clock::now();
        ok_ = pty_.ok() && pty_.spawn({VELKOR_BINARY}, env, dir_);
    }
    ~ProgramRun() {
        if (ok_ && testing::menu_bar_shown(pty_, kTimeoutMs)) {
            pty_.send("1");
            if (testing::screen_shows(pty_, "Quit", kTimeoutMs)) pty_.send("q");
        }
        pty_.wait_exit(kTimeoutMs);
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return ok_; }
    PseudoTerminal& pty() { return pty_; }
    Clock::time_point started() const { return started_; }

  private:
    std::string dir_;
    PseudoTerminal pty_;
    Clock::time_point started_;
    bool ok_ = false;
};

// A flow answers the milliseconds it measured, or a negative number when the
// screen it waited for did not come.
using Flow = std::function<double(ProgramRun&)>;

// A flow that did not see its screen shows where it stopped.
double stopped(ProgramRun& run) {
    testing::TerminalModel model;
    model.feed(run.pty().output());
    for (int row = 1; row <= model.rows(); ++row)
        std::fprintf(stderr, "%2d|%s\n", row, model.row_text(row).c_str());
    return -1;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void time_flow(benchmark::State& state, const Flow& flow, bool largest) {
    double wall = 0;
    double work = 0;
    for (auto _ : state) {
        double measured[2] = {0, 0};
        for (bool pauses : {true, false}) {
            ProgramRun run(pauses, largest);
            measured[pauses ? 0 : 1] = run.ok() ? flow(run) : -1;
        }
        if (measured[0] < 0 || measured[1] < 0) {
            state.SkipWithError("the screen waited for did not come");
            break;
        }
        wall += measured[0];
        work += measured[1];
        state.SetIterationTime(measured[1] / 1000);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["pause_ms"] = (wall - work) / runs;
    state.counters["with_pauses_ms"] = wall / runs;
}

double start_to_menu_bar(ProgramRun& run) {
    return testing::menu_bar_shown(run.pty(), kTimeoutMs) ? ms_since(run.started()) : stopped(run);
}

double start_to_menu_bar_with_a_key(ProgramRun& run) {
    // Looked for in what was sent: without the pauses the title may be gone
    // before the screen is looked at.
    const bool title = run.pty().wait_until(
        [](const std::string& out) { return out.find("Welcome to") != std::string::npos; },
        kTimeoutMs);
    if (!title) return stopped(run);
    run.pty().send(" ");
    return start_to_menu_bar(run);
}

double validate(ProgramRun& run) {
    if (!testing::menu_bar_shown(run.pty(), kTimeoutMs)) return stopped(run);
    run.pty().send("1");
    if (!testing::screen_shows(run.pty(), "Validate register file", kTimeoutMs))
        return stopped(run);
    run.pty().send("v");
    if (!testing::screen_shows(run.pty(), "Proceed", kTimeoutMs)) return stopped(run);
    const Clock::time_point start = Clock::now();
    run.pty().send("\r");
    if (!testing::screen_shows(run.pty(), "Totals", kTimeoutMs)) return stopped(run);
    double ms = ms_since(start);
    // Then from Ok to the menu bar, after the save that validation ends with.
    const Clock::time_point ok = Clock::now();
    run.pty().send(" ");
    if (!testing::screen_drops(run.pty(), "Totals", kTimeoutMs) ||
        !testing::menu_bar_shown(run.pty(), kTimeoutMs))
        return stopped(run);
    return ms + ms_since(ok);
}

double save(ProgramRun& run) {
    if (!testing::menu_bar_shown(run.pty(), kTimeoutMs)) return stopped(run);
    run.pty().send("1");
    if (!testing::screen_shows(run.pty(), "Save register file", kTimeoutMs)) return stopped(run);
    const Clock::time_point start = Clock::now();
    const std::size_t sent_before = run.pty().output_size();
    run.pty().send("s");
    // The notice may come and go between two looks at the screen: it is
    // looked for in what was sent.
    const bool noticed = run.pty().wait_until(
        [&](const std::string& out) {
            return out.find("Intermediate Save", sent_before) != std::string::npos;
        },
        kTimeoutMs);
    if (!noticed || !testing::screen_drops(run.pty(), "Intermediate Save", kTimeoutMs) ||
        !testing::menu_bar_shown(run.pty(), kTimeoutMs))
        return stopped(run);
    return ms_since(start);
}

void BM_ProcessStartToMenuBar(benchmark::State& state) {
    time_flow(state, start_to_menu_bar, true);
}
BENCHMARK(BM_ProcessStartToMenuBar)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ProcessStartToMenuBarWithAKey(benchmark::State& state) {
    time_flow(state, start_to_menu_bar_with_a_key, true);
}
BENCHMARK(BM_ProcessStartToMenuBarWithAKey)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_ProcessValidate(benchmark::State& state) { time_flow(state, validate, false); }
BENCHMARK(BM_ProcessValidate)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ProcessSave(benchmark::State& state) { time_flow(state, save, false); }
BENCHMARK(BM_ProcessSave)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::bench
