#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/pinned_days.h"
#include "support/pseudo_terminal.h"
#include "support/terminal_model.h"

namespace velkor::testing {

// One screen to wait for and the keys to type once it shows, and no longer
// shows `gone` (a notice during which keys are not taken) when that is given.
struct Step {
    std::string shows;
    std::vector<std::string> keys;
    std::string gone = "";
};
using Script = std::vector<Step>;

inline bool child_alive(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Runs the real program in `dir` with `today` pinned and `env` added, typing
// each step's keys once its screen shows, until the steps end or the program
// does. Answers its exit status (-1 when killed by a signal). A screen that
// does not come while the program lives is printed on the error output.
inline int run_script(const std::string& dir, const std::string& today, const Script& steps,
                      const std::vector<std::string>& env = {}) {
    PseudoTerminal pty;
    std::vector<std::string> environment = {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir,
                                            today_setting(today)};
    environment.insert(environment.end(), env.begin(), env.end());
    if (!pty.spawn({VELKOR_BINARY}, environment, dir)) return -2;
    std::size_t from = 0;
    for (const Step& step : steps) {
        bool shown = false;
        pty.wait_until(
            [&](const std::string& out) {
                TerminalModel model;
                model.feed(out);
                shown = model.find_row(step.shows) != 0 && out.size() > from &&
                        (step.gone.empty() || model.find_row(step.gone) == 0);
                return shown || !child_alive(pty.child());
            },
            20000);
        if (!shown) {
            if (child_alive(pty.child())) {
                TerminalModel model;
                model.feed(pty.output());
                std::string screen;
                for (int r = 1; r <= 25; ++r)
                    screen += model.row_text(r) + "\n";
                std::fprintf(stderr, "STALL waiting for %s:\n%s", step.shows.c_str(),
                             screen.c_str());
            }
            break;
        }
        for (const std::string& keys : step.keys) {
            pty.settle(80);
            from = pty.output_size();  // what the keys bring comes after this
            pty.send(keys);
        }
    }
    return pty.wait_exit(20000);
}

// The changes of the file system a whole run of the script makes; -1 when
// the run did not end with status 0.
inline long changes_in_script(const std::string& dir, const std::string& today, const Script& steps,
                              std::vector<std::string> env = {}) {
    const std::string tally = dir + "/tally";
    env.push_back("VELKOR_FAULT_TALLY=" + tally);
    const int status = run_script(dir, today, steps, env);
    long changes = 0;
    std::ifstream(tally) >> changes;
    std::filesystem::remove(tally);
    return status == 0 ? changes : -1;
}

// The exit status of `velkor check DIR` on the pinned day `today` (validation
// dates settled accounts with today, as the run before it did), its output
// dropped.
inline int check_status(const std::string& dir, const std::string& today) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("VELKOR_TODAY", today.c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(VELKOR_BINARY, VELKOR_BINARY, "check", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace velkor::testing
