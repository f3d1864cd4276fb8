/*
 * Checks what the program does to the register file in its working directory: leaves it byte for
 * byte alone, goes on without one, or creates one. A test that needs a register builds and closes
 * it and keeps its bytes before the program starts, then compares them after the program has
 * ended. Keys are sent in step with the screen, which is worked out by replaying the terminal
 * output.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/pinned_days.h"
#include "support/pseudo_terminal.h"
#include "support/register_fixture.h"
#include "support/screen_shows.h"
#include "support/terminal_model.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;
using testing::TerminalModel;

// The real program in a pseudo-terminal, started in a scratch directory that
// may hold a register.
class RegisterFileRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the name it made over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/velkor-e2e-reg-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(pty_.ok());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string register_path() const { return dir_ + "/VELKOR.REG"; }

    void start() {
        // HOME is the scratch directory too, and the day is pinned, so neither the user's own
        // files nor the real date can change the outcome.
        ASSERT_TRUE(pty_.spawn({VELKOR_BINARY},
                               {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_,
                                testing::today_setting(testing::day_in_1991_registers())},
                               dir_));
    }
    // Waits for the text and returns its row, or 0 when the time runs out. The failure recorded
    // then does not stop the test, so callers wrap the call in ASSERT_NE where the next key makes
    // sense only on that screen.
    int row_showing(const std::string& text, int timeout_ms = 5000) {
        int row = 0;
        pty_.wait_until(
            [&](const std::string& out) {
                // What is on the screen follows from all the output so far, so each look replays
                // it from the start into a new model.
                TerminalModel model;
                model.feed(out);
                row = model.find_row(text);
                return row != 0;
            },
            timeout_ms);
        if (row == 0)
            ADD_FAILURE() << testing::screen_wait(pty_, false, '"' + text + '"').message();
        return row;
    }
    void quit() {
        ASSERT_TRUE(testing::menu_bar_shown(pty_));
        pty_.send("1");
        ASSERT_NE(row_showing("Quit"), 0);
        pty_.send("q");
        // Waiting for the exit here also means that a caller may look at the register file as soon
        // as this returns.
        EXPECT_EQ(pty_.wait_exit(10000), 0);
    }

    std::string dir_;
    PseudoTerminal pty_;
};

TEST_F(RegisterFileRun, RegisterInTheDirectoryIsShownSavedAndClosedUnchanged) {
    {
        // The accounting period is given by its last month: 1991 and 6 make the period July 1990 -
        // June 1991 that the title screen must show.
        RegisterBuilder builder(register_path(), kDefaultLimits, 1991, 6);
        builder.add_account("Checking");
        builder.add_expense("Food");
        builder.finish();
        close_test_register();
    }
    const std::vector<std::uint8_t> before = file_bytes(register_path());
    start();
    // The title screen gives way to the menu bar at once: look in what was sent.
    EXPECT_TRUE(pty_.wait_until(
        [](const std::string& out) {
            return out.find("July 1990 - June 1991") != std::string::npos;
        },
        5000));
    ASSERT_TRUE(testing::menu_bar_shown(pty_));
    pty_.send("1");
    ASSERT_NE(row_showing("Save register file"), 0);
    pty_.send("s");
    // Searches all that was sent and not the present screen, so the message counts even if another
    // screen has already replaced it.
    EXPECT_TRUE(pty_.wait_until(
        [](const std::string& out) {
            return out.find("Register File Intermediate") != std::string::npos;
        },
        5000));
    quit();
    EXPECT_EQ(file_bytes(register_path()), before);
}

TEST_F(RegisterFileRun, TerminationSignalClosesTheRegisterAndEndsTheProgram) {
    {
        RegisterBuilder builder(register_path());
        builder.add_account("Checking");
        builder.finish();
        close_test_register();
    }
    const std::vector<std::uint8_t> before = file_bytes(register_path());
    start();
    // The menu bar shows that start-up is over, so the signal arrives while the program waits for
    // a key.
    ASSERT_TRUE(testing::menu_bar_shown(pty_));
    kill(pty_.child(), SIGTERM);
    EXPECT_EQ(pty_.wait_exit(10000), 128 + SIGTERM);
    EXPECT_EQ(file_bytes(register_path()), before);
}

// Keys from a file or from nothing are no terminal: the screens are not
// started, the usage is told on standard error and the register is left as
// it is.
TEST_F(RegisterFileRun, InputThatIsNoTerminalGetsTheUsageAndLeavesTheRegister) {
    {
        RegisterBuilder builder(register_path());
        builder.add_account("Checking");
        builder.finish();
        close_test_register();
    }
    const std::vector<std::uint8_t> before = file_bytes(register_path());
    const std::string keys_path = dir_ + "/keys";
    // The file holds the key that opens the File menu in the other tests, so a program that did
    // read it would have something to act on.
    std::FILE* keys = std::fopen(keys_path.c_str(), "w");
    ASSERT_NE(keys, nullptr);
    std::fputs("1", keys);
    std::fclose(keys);
    for (const std::string& input : {std::string("/dev/null"), keys_path}) {
        SCOPED_TRACE(input);
        // Each input gets a pseudo-terminal of its own; the fixture's pty_ stays unused in this
        // test.
        PseudoTerminal pty;
        ASSERT_TRUE(pty.spawn({VELKOR_BINARY},
                              {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_,
                               testing::today_setting(testing::day_in_1991_registers())},
                              dir_, input));
        EXPECT_EQ(pty.wait_exit(10000), 2);
        EXPECT_NE(pty.output().find("Usage: velkor"), std::string::npos) << pty.output();
        EXPECT_EQ(file_bytes(register_path()), before);
    }
}

TEST_F(RegisterFileRun, EmptyDirectoryOffersToGoOnWithoutARegister) {
    start();
    const int row = row_showing("Cannot find: VELKOR.REG on");
    ASSERT_NE(row, 0);
    // The second line may reach the terminal after the first: wait for it too.
    EXPECT_EQ(row_showing("default drive and directory."), row + 1);
    pty_.send("q");
    // These rows are fixed places on the screen, while the message above is only checked for its
    // two lines being adjacent.
    EXPECT_EQ(row_showing("If you proceed without making VELKOR.REG available you will"), 8);
    EXPECT_EQ(row_showing("have access only to the list-management functions of VELKOR."), 10);
    EXPECT_EQ(row_showing("Strike <Escape> to quit VELKOR."), 14);
    ASSERT_NE(row_showing("Do you want to proceed without"), 0);
    pty_.send("y");
    quit();
    // Going on without a register must not leave a new one behind.
    EXPECT_FALSE(std::filesystem::exists(register_path()));
}

TEST_F(RegisterFileRun, EmptyDirectoryCanCreateANewRegisterAtStartUp) {
    start();
    ASSERT_NE(row_showing("Cannot find: VELKOR.REG on"), 0);
    pty_.send("c");
    ASSERT_NE(row_showing("Create Register File"), 0);
    // Each answer once the screen shows that the one before was taken.
    pty_.send("1990\r");
    ASSERT_NE(row_showing("Year: 1990"), 0);
    // A month's first letters are enough: the form completes them to July. With 1990 as the year,
    // the period asked about below runs to June 1991.
    pty_.send("jul\r");
    ASSERT_NE(row_showing("First Month of Accounting Period: July"), 0);
    pty_.send("\x1bg");
    ASSERT_NE(row_showing("file for July 1990 - June 1991?"), 0);
    pty_.send("y");
    ASSERT_NE(row_showing("Register File Limits"), 0);
    pty_.send("\x1bg");
    ASSERT_NE(row_showing("Transactions       Comments"), 0);
    pty_.send(" ");
    quit();  // once the periods table has given way to the menu bar
    ASSERT_TRUE(std::filesystem::exists(register_path()));
    // The limits form was accepted with Alt-G and no change, so this is the size for the limits
    // the program offers.
    EXPECT_EQ(std::filesystem::file_size(register_path()), 34636u);
    // The mask keeps the nine read, write and execute bits, which must be exactly 0600: the owner
    // reads and writes, nobody else has access.
    EXPECT_EQ(std::filesystem::status(register_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace velkor
