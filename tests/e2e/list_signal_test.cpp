#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "context/preferences.h"
#include "list_files/names_file.h"
#include "list_files/names_index.h"
#include "support/pinned_days.h"
#include "support/pseudo_terminal.h"
#include "support/register_fixture.h"
#include "support/screen_shows.h"
#include "values/text.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;
using testing::PseudoTerminal;
using testing::screen_drops;
using testing::screen_shows;

// The real program ended by a hang-up or a termination signal while its
// names-and-addresses screen is open: the file then holds what the session
// did, as if the screen had been closed.
class ListSignalRun : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-lists-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        RegisterBuilder builder(dir_ + "/VELKOR.REG");
        builder.add_account("Checking");
        builder.finish();
        close_test_register();
        ASSERT_TRUE(pty_.ok());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The names of VELKOR.NAM in their order, read as the program reads them.
    std::vector<std::string> names_on_disk() {
        const std::string old_location = preferences().list_location;
        preferences().list_location = dir_ + "/";
        std::vector<std::string> names;
        if (open_names_quietly()) {
            for (int i = 1; i <= names_file().count; ++i)
                names.push_back(trim(read_name_entry(i).name));
            close_names_file();
        }
        preferences().list_location = old_location;
        return names;
    }

    // Types an entry into the entry window and saves it.
    void add_entry(const std::string& name, const std::string& phone) {
        ASSERT_TRUE(screen_shows(pty_, "Telephone:"));
        pty_.send(name);
        ASSERT_TRUE(screen_shows(pty_, "Name: " + name));
        pty_.send("\r" + phone);
        ASSERT_TRUE(screen_shows(pty_, "Telephone: " + phone));
        pty_.send("\x1bs");
        ASSERT_TRUE(screen_drops(pty_, "Telephone:"));
    }

    std::string dir_;
    PseudoTerminal pty_;
};

TEST_P(ListSignalRun, TheNamesSessionIsCommittedWhenTheProgramIsEnded) {
    const int signal = GetParam();
    ASSERT_TRUE(pty_.spawn({VELKOR_BINARY},
                           {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_,
                            testing::today_setting(testing::day_in_1991_registers())},
                           dir_));
    ASSERT_TRUE(testing::menu_bar_shown(pty_));
    // Lists, View/Edit Names & Addresses; no file yet: create one here.
    pty_.send("6");
    ASSERT_TRUE(screen_shows(pty_, "View/Edit Names & Addresses"));
    pty_.send("v");
    ASSERT_TRUE(screen_shows(pty_, "Create new file"));
    pty_.send("c");
    ASSERT_TRUE(screen_shows(pty_, "Enter the drive and path for the new file:"));
    pty_.send("\r");
    // The first entry, then a second one inserted, then the first deleted.
    add_entry("Adams, Ann", "555-1000");
    ASSERT_TRUE(screen_shows(pty_, "To change name or address use EDIT button."));
    pty_.send("\x1bi");
    add_entry("Bell, Bo", "555-2000");
    pty_.send("\x1bOA");  // up to Adams
    pty_.send(
        "\x1b"
        "d");
    ASSERT_TRUE(screen_shows(pty_, "DELETE the currently selected"));
    pty_.send("y");
    ASSERT_TRUE(screen_drops(pty_, "Adams, Ann"));

    kill(pty_.child(), signal);
    EXPECT_EQ(pty_.wait_exit(10000), 128 + signal);
    EXPECT_EQ(names_on_disk(), (std::vector<std::string>{"Bell, Bo"}));
    EXPECT_FALSE(fs::exists(dir_ + "/VELKOR.NAM.new"));
    const std::string check = "'" VELKOR_BINARY "' check '" + dir_ + "' >/dev/null 2>&1";
    const int status = std::system(check.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, ListSignalRun, ::testing::Values(SIGHUP, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGHUP ? "HangUp" : "Terminate");
                         });

}  // namespace
}  // namespace velkor
