#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "support/fixture_files.h"
#include "support/pinned_days.h"
#include "support/posting_register.h"
#include "support/pseudo_terminal.h"
#include "support/screen_shows.h"

namespace velkor::testing {

// What `velkor check` on the register in `dir` printed, and its exit status
// (-1 when it did not exit).
struct CheckOutput {
    int status = -1;
    std::string printed;
};
inline CheckOutput run_check(const std::string& dir) {
    CheckOutput out;
    const std::string command = std::string(VELKOR_BINARY) + " check '" + dir + "' 2>&1";
    std::FILE* run = ::popen(command.c_str(), "r");
    if (run == nullptr) return out;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, run)) > 0;)
        out.printed.append(buffer, got);
    const int status = ::pclose(run);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// `velkor check` finds the register in `dir` sound (exit 0); a failure shows
// what it printed.
inline ::testing::AssertionResult register_checked_sound(const std::string& dir) {
    const CheckOutput check = run_check(dir);
    if (check.status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "velkor check exited " << check.status << ":\n"
                                         << check.printed;
}

// An end-to-end run of the real program in a scratch directory that holds a
// copy of a fixture register as VELKOR.REG, with `today` (a day inside
// the register's year) pinned as the program's today.
class FixtureRun : public ::testing::Test {
  protected:
    FixtureRun(std::string fixture, std::string today)
        : fixture_(std::move(fixture)), today_(std::move(today)) {}

    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        copy_fixture(fixture_, dir_ + "/VELKOR.REG");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static ::testing::AssertionResult shows(PseudoTerminal& pty,
                                            std::initializer_list<std::string> texts) {
        return screen_shows_all(pty, texts);
    }
    // Starts the program and waits for the menu bar.
    void start(PseudoTerminal& pty) const {
        launch(pty);
        ASSERT_TRUE(shows(pty, {"Analysis"}));
    }
    // Starts the program.
    void launch(PseudoTerminal& pty) const {
        ASSERT_TRUE(pty.spawn(
            {VELKOR_BINARY},
            {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_, today_setting(today_)},
            dir_));
    }
    // From the menu bar: File, Quit, and the program's end.
    static void quit(PseudoTerminal& pty) {
        ASSERT_TRUE(shows(pty, {"Analysis"}));
        pty.send("1");
        ASSERT_TRUE(shows(pty, {"Save register file"}));
        pty.send("q");
        ASSERT_EQ(pty.wait_exit(10000), 0);
    }
    std::string register_path() const { return dir_ + "/VELKOR.REG"; }

    // The register validated as "Validate register file" does: its figures
    // are then the sum of its transactions, as a register in daily use holds.
    void validate() const { validate_in_place(dir_); }
    // `velkor check` on the register, which must find it sound.
    ::testing::AssertionResult checked_sound() const { return register_checked_sound(dir_); }

    std::string dir_;

  private:
    std::string fixture_;
    std::string today_;
};

}  // namespace velkor::testing
