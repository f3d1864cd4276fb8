/*
 * Turns ending signals into a number that the normal flow polls, and puts the terminal right
 * before a fatal signal takes its course. The handler of an ending signal only stores the number;
 * termination_due passes it on unless a hold is alive. The hook and the open ways out run later,
 * outside any handler. Catching and releasing must alternate, since a second catch in a row would
 * save the handlers installed here as the previous ones.
 */
#include "platform/termination.h"

#include <algorithm>
#include <csignal>
#include <iterator>
#include <vector>

namespace velkor {

namespace {

TerminationHook hook = nullptr;
volatile std::sig_atomic_t pending_signal = 0;
// A count and not a flag, so that nested holds keep termination back until the last one is gone.
int holds = 0;
void (*restore_in_handler)() = nullptr;
std::vector<const TerminationWayOut*> ways_out;

constexpr int kEndingSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction saved_ending[std::size(kEndingSignals)];
struct sigaction saved_fatal[std::size(kFatalSignals)];

void note_ending_signal(int signal) { pending_signal = signal; }

// Puts the terminal right, then lets the previous handler (or the default
// action) deal with the fault.
void on_fatal_signal(int signal) {
    if (restore_in_handler) restore_in_handler();
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        if (kFatalSignals[i] == signal) sigaction(signal, &saved_fatal[i], nullptr);
    }
    // The signal is blocked while its handler runs, so this one stays pending and reaches the
    // action restored above once the handler returns.
    raise(signal);
}

void install(int signal, void (*handler)(int), struct sigaction* saved) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, saved);
}

}  // namespace

TerminationHook set_termination_hook(TerminationHook new_hook) {
    TerminationHook old = hook;
    hook = new_hook;
    return old;
}

void catch_termination_signals(void (*emergency_restore)()) {
    restore_in_handler = emergency_restore;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        install(kEndingSignals[i], note_ending_signal, &saved_ending[i]);
    }
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        install(kFatalSignals[i], on_fatal_signal, &saved_fatal[i]);
    }
}

void release_termination_signals() {
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        sigaction(kEndingSignals[i], &saved_ending[i], nullptr);
    }
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        sigaction(kFatalSignals[i], &saved_fatal[i], nullptr);
    }
    // Cleared last, because on_fatal_signal may still run until the previous handlers are back.
    restore_in_handler = nullptr;
}

int termination_signal() { return pending_signal; }

TerminationHold::TerminationHold() { ++holds; }
TerminationHold::~TerminationHold() { --holds; }

bool termination_held() { return holds > 0; }

int termination_due() { return holds > 0 ? 0 : pending_signal; }

void request_termination(int signal) { pending_signal = signal; }

void run_termination_hook() {
    TerminationHook to_run = hook;
    // Cleared before the call, so that a second run finds no hook.
    hook = nullptr;
    const TerminationHold ending;
    if (to_run) to_run();
}

TerminationWayOut::TerminationWayOut(std::function<void()> leave) : leave_(std::move(leave)) {
    ways_out.push_back(this);
}

TerminationWayOut::~TerminationWayOut() {
    // Finds nothing to erase when take_termination_ways_out has already removed this entry.
    ways_out.erase(std::remove(ways_out.begin(), ways_out.end(), this), ways_out.end());
}

void take_termination_ways_out() {
    while (!ways_out.empty()) {
        const TerminationWayOut* innermost = ways_out.back();
        ways_out.pop_back();
        innermost->take();
    }
}

}  // namespace velkor
