#pragma once

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velkor::testing {

// A pseudo-terminal for tests of the real terminal output: the program side
// (the slave) is handed to the terminal backend or to a child process, and
// everything written to it is collected from the master by a reader thread,
// so that the program never blocks on a full terminal.
class PseudoTerminal {
  public:
    PseudoTerminal(int rows = 25, int cols = 80);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return master_ >= 0; }
    int slave() const { return slave_; }

    // Starts `argv` on the terminal as a new session in directory `dir`, with
    // the given extra environment ("NAME=value"); the slave is then closed in
    // this process. A non-empty `input_path` is opened as standard input in
    // place of the terminal.
    bool spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& dir, const std::string& input_path = "");
    int master() const { return master_; }
    // Waits for the child to end; its exit status, or -1 when it did not end
    // within the time (it is then killed) or was killed by a signal.
    int wait_exit(int timeout_ms);
    pid_t child() const { return child_; }

    // Types bytes at the terminal.
    void send(std::string_view bytes);
    void resize(int rows, int cols);

    // Everything the program wrote so far.
    std::string output() const;
    std::size_t output_size() const;
    // Waits until `predicate(output)` holds; false on time-out.
    template <typename Predicate>
    bool wait_until(Predicate predicate, int timeout_ms) const;
    // For a program run in this process on slave(): how many bytes it has
    // sent so far, counted once a mark written to the terminal after them
    // has come through (the terminal keeps their order; the marks are not
    // counted). 0 when the mark does not come within the time.
    std::size_t sent_so_far(int timeout_ms = 3000);
    // Waits until nothing new has come for `quiet_ms`.
    void settle(int quiet_ms = 100, int timeout_ms = 3000) const;

  private:
    using Clock = std::chrono::steady_clock;
    void read_loop();
    // Waits until the output grows past `seen` or the deadline passes, then
    // sets `seen` to its size; true when it grew.
    bool wait_for_more(std::size_t& seen, Clock::time_point deadline) const;

    int master_ = -1;
    int slave_ = -1;
    pid_t child_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable grown_;  // told by the reader of every new byte
    std::string output_;
    bool stop_ = false;
    std::size_t marks_seen_ = 0;  // by sent_so_far
    std::size_t search_from_ = 0;
};

// The output is looked at again as soon as more of it comes, and at least
// every 10 ms for what a predicate asks beside it (whether the child lives).
template <typename Predicate>
bool PseudoTerminal::wait_until(Predicate predicate, int timeout_ms) const {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    std::size_t seen = output_size();
    while (!predicate(output())) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return false;
        wait_for_more(seen, std::min(deadline, now + std::chrono::milliseconds(10)));
    }
    return true;
}

}  // namespace velkor::testing
