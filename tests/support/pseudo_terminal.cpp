/*
 * Runs a program on a pseudo-terminal and gathers what it writes. A reader thread moves bytes from
 * the master into output_ under mutex_ and signals grown_, on which the waiting methods sleep. The
 * program is either a child started by spawn, which closes the slave on this side, or code in this
 * process writing to the slave. sent_so_far writes its mark to the slave, so it belongs to the
 * second case.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace velkor::testing {

PseudoTerminal::PseudoTerminal(int rows, int cols) {
    struct winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    // On failure both ends stay -1 and no reader starts, so ok() is false and the destructor has
    // nothing to join or close.
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        master_ = slave_ = -1;
        return;
    }
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    reader_ = std::thread([this] { read_loop(); });
}

PseudoTerminal::~PseudoTerminal() {
    if (child_ > 0) wait_exit(0);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    // The reader must be gone before the master closes, or it could poll a descriptor number
    // already given to something else.
    if (reader_.joinable()) reader_.join();
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
}

void PseudoTerminal::read_loop() {
    char buffer[4096];
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) return;
        }
        struct pollfd poll_master {
            master_, POLLIN, 0
        };
        // The 20 ms limit brings the loop back to stop_, so the destructor's join is short even
        // when nothing is written.
        if (poll(&poll_master, 1, 20) <= 0) continue;
        const ssize_t n = read(master_, buffer, sizeof(buffer));
        if (n <= 0) {
            // The child closed its side; keep the thread until we are told to stop.
            usleep(10000);
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            output_.append(buffer, static_cast<std::size_t>(n));
        }
        grown_.notify_all();
    }
}

bool PseudoTerminal::spawn(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::string& dir,
                           const std::string& input_path) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // A process must lead its session before it can take a controlling terminal, hence setsid
        // before TIOCSCTTY.
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        dup2(slave_, 0);
        dup2(slave_, 1);
        dup2(slave_, 2);
        if (slave_ > 2) close(slave_);
        // Opened before chdir, so a relative path counts from the parent's directory; output and
        // error stay on the terminal.
        if (!input_path.empty()) {
            const int input = open(input_path.c_str(), O_RDONLY);
            if (input < 0 || dup2(input, 0) < 0) _exit(126);
            close(input);
        }
        if (chdir(dir.c_str()) != 0) _exit(126);
        unsetenv("NO_COLOR");  // whether the program draws in colour is the test's to say
        for (const std::string& setting : env)
            putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached when execv fails: spawn answers true all the same, and the failure shows as
        // status 127 from wait_exit.
        _exit(127);
    }
    child_ = pid;
    close(slave_);
    slave_ = -1;
    return true;
}

int PseudoTerminal::wait_exit(int timeout_ms) {
    if (child_ <= 0) return -1;
    int status = 0;
    // Looks every 10 ms: with a time-out of 25 the child is killed at the fourth look, when waited
    // is 30; with 0, at the first.
    for (int waited = 0;; waited += 10) {
        const pid_t done = waitpid(child_, &status, WNOHANG);
        if (done == child_) break;
        if (waited >= timeout_ms) {
            kill(child_, SIGKILL);
            waitpid(child_, &status, 0);
            child_ = -1;
            return -1;
        }
        usleep(10000);
    }
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PseudoTerminal::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PseudoTerminal::resize(int rows, int cols) {
    struct winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &size);
}

std::string PseudoTerminal::output() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return output_;
}

std::size_t PseudoTerminal::output_size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return output_.size();
}

bool PseudoTerminal::wait_for_more(std::size_t& seen, Clock::time_point deadline) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Compares sizes, so bytes that came before the call count at once.
    const bool grew = grown_.wait_until(lock, deadline, [&] { return output_.size() != seen; });
    seen = output_.size();
    return grew;
}

std::size_t PseudoTerminal::sent_so_far(int timeout_ms) {
    static constexpr std::string_view kMark = "\x1b]velkor-test-mark\x07";
    if (write(slave_, kMark.data(), kMark.size()) != static_cast<ssize_t>(kMark.size())) return 0;
    std::size_t at = std::string::npos;
    const bool came = wait_until(
        [&](const std::string& out) {
            at = out.find(kMark, search_from_);
            return at != std::string::npos;
        },
        timeout_ms);
    if (!came) return 0;
    search_from_ = at + kMark.size();
    // Takes off the 19-byte marks before this one: with 100 bytes sent the first mark is at 100;
    // after 50 more the second is at 169, and 169 - 19 gives 150.
    return at - kMark.size() * marks_seen_++;
}

void PseudoTerminal::settle(int quiet_ms, int timeout_ms) const {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    std::size_t seen = output_size();
    for (;;) {
        const Clock::time_point quiet_end = Clock::now() + std::chrono::milliseconds(quiet_ms);
        // Each growth starts a new quiet span; one that would pass the end is cut short there.
        if (quiet_end >= end) {
            wait_for_more(seen, end);
            return;
        }
        if (!wait_for_more(seen, quiet_end)) return;
    }
}

}  // namespace velkor::testing
