#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "support/pseudo_terminal.h"
#include "support/screen_shows.h"
#include "support/shared_fixtures.h"

namespace velkor::testing {

// An end-to-end run of the real program in a scratch directory that holds a
// copy of a shared fixture register as VELKOR.REG.
class FixtureRun : public ::testing::Test {
  protected:
    explicit FixtureRun(std::string fixture) : fixture_(std::move(fixture)) {}

    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        copy_shared_fixture(fixture_, dir_ + "/VELKOR.REG");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static bool shows(PseudoTerminal& pty, std::initializer_list<std::string> texts) {
        return screen_shows_all(pty, texts);
    }
    // Starts the program and waits for the menu bar.
    void start(PseudoTerminal& pty) const {
        ASSERT_TRUE(pty.spawn({VELKOR_BINARY},
                              {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_}, dir_));
        ASSERT_TRUE(shows(pty, {"Analysis"}));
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

    std::string dir_;

  private:
    std::string fixture_;
};

}  // namespace velkor::testing
