#pragma once

#include <functional>

namespace velkor {

// What the program does when a hang-up or termination signal arrives (the
// terminal window closed, `kill`): save and close the register as Quit does.
// The hook runs in the normal flow of the program, not in the signal handler,
// and must not wait for keys.
using TerminationHook = void (*)();
TerminationHook set_termination_hook(TerminationHook hook);

// Catches SIGHUP, SIGTERM, SIGINT and SIGQUIT: the handler only notes the
// signal, and the terminal backend acts on it while it waits for input or
// draws. `emergency_restore` runs inside the handler of a fatal signal
// (SIGSEGV, SIGABRT, ...) and may use only async-signal-safe calls.
void catch_termination_signals(void (*emergency_restore)());
void release_termination_signals();

// The signal that asked the program to end, 0 when none did.
int termination_signal();

// While a hold lives, a termination is noted but not acted on while the
// program draws, so that an operation that rewrites the register runs to
// its end and the program ends after it. A wait for a key under a hold (a
// failure being reported) ends the program at once without running the
// hook: the operation is abandoned and nothing half-done is saved.
class TerminationHold {
  public:
    TerminationHold();
    ~TerminationHold();
    TerminationHold(const TerminationHold&) = delete;
    TerminationHold& operator=(const TerminationHold&) = delete;
};
bool termination_held();
// The signal to act on now: 0 when none arrived or a hold keeps it back.
int termination_due();
// Asks for the end as that signal would (the terminal went away unsignalled).
void request_termination(int signal);

// Runs the hook once, under a hold: what it draws does not end the program
// again. The caller restores the terminal and exits.
void run_termination_hook();

// A screen that holds changes the register must not keep half-done (lines
// being entered, a block under review, a reconciliation not accepted) names,
// while it is open, the way out it takes when the program is ended: its own
// way out, without asking anything. The hook runs them innermost first.
class TerminationWayOut {
  public:
    explicit TerminationWayOut(std::function<void()> leave);
    ~TerminationWayOut();
    TerminationWayOut(const TerminationWayOut&) = delete;
    TerminationWayOut& operator=(const TerminationWayOut&) = delete;
    void take() const { leave_(); }

  private:
    std::function<void()> leave_;
};
// Takes every open way out, innermost first, each once.
void take_termination_ways_out();

}  // namespace velkor
