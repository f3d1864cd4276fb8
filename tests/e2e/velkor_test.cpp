/*
 * Runs the program from start-up to its end and checks the screens on the way, the exit status and
 * the state in which the terminal is left. There are two ways of looking at the output: a search
 * through all that was ever sent, for text that may already be gone, and a replay into a terminal
 * model, for what the screen shows now. The keys depend on that second view, since each is meant
 * for one particular screen.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/pinned_days.h"
#include "support/pseudo_terminal.h"
#include "support/screen_shows.h"
#include "support/terminal_model.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;
using testing::TerminalModel;

// The xterm sequence that switches to the alternate screen, which keeps the shell's own screen
// intact for the return.
constexpr const char* kAlternateScreenOn = "\x1b[?1049h";

// The real program in a pseudo-terminal of 80 x 25, described as
// xterm-256color, started in an empty directory.
class VelkorRun : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(pty_.ok());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void start(const std::vector<std::string>& args = {}) {
        std::vector<std::string> argv = {VELKOR_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        ASSERT_TRUE(pty_.spawn(argv,
                               {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_,
                                testing::today_setting(testing::day_without_register())},
                               dir_));
    }
    // Finds text that has since been overwritten, but only if it was sent in one piece, with no
    // cursor movement or colour change inside it.
    bool output_holds(const std::string& text, int timeout_ms = 5000) {
        return pty_.wait_until(
            [&](const std::string& out) { return out.find(text) != std::string::npos; },
            timeout_ms);
    }
    // Waits until the screen shows the text.
    ::testing::AssertionResult shows(const std::string& text, int timeout_ms = 5000) {
        return testing::screen_shows(pty_, text, timeout_ms);
    }
    // Started without a register: abandons the search for it and goes on
    // without one.
    void proceed_without_register() {
        ASSERT_TRUE(shows("Cannot find: VELKOR.REG on"));
        pty_.send("q");
        ASSERT_TRUE(shows("Do you want to proceed without"));
        pty_.send("y");
    }
    // Quits through the File menu ("1" opens it, "q" is the hot key of Quit).
    void quit() {
        // Does not wait for the program to end; the tests follow it with wait_exit to check the
        // status.
        ASSERT_TRUE(testing::menu_bar_shown(pty_));
        pty_.send("1");
        ASSERT_TRUE(shows("Quit"));
        pty_.send("q");
    }
    TerminalModel shown() {
        TerminalModel model;
        model.feed(pty_.output());
        return model;
    }
    // To be called after wait_exit, when the last of the output has been sent. It checks both
    // sides: the modes set by escape sequences, through the model, and the line settings held by
    // the kernel.
    void expect_terminal_restored() {
        EXPECT_TRUE(testing::terminal_restored(pty_));
        const TerminalModel model = shown();
        EXPECT_FALSE(model.alternate_screen());
        EXPECT_TRUE(model.cursor_visible());
        EXPECT_FALSE(model.mouse_tracking());
        struct termios modes {};
        // The two ends of a pseudo-terminal share one set of line settings, so the master shows
        // what the program left on its side. Full-screen input turns off line editing and echo;
        // both must be on again.
        ASSERT_EQ(tcgetattr(pty_.master(), &modes), 0);
        EXPECT_TRUE(modes.c_lflag & ICANON);
        EXPECT_TRUE(modes.c_lflag & ECHO);
    }

    // While the program waits for a key (here in the graphics warning box), the
    // signal ends it with the terminal put right.
    void expect_signal_ends_program(int signal) {
        start({"G"});
        // The box shows that the program has already taken over the terminal, so there is
        // something to put right when the signal comes.
        ASSERT_TRUE(output_holds("VGA card."));
        kill(pty_.child(), signal);
        EXPECT_EQ(pty_.wait_exit(10000), 128 + signal);
        expect_terminal_restored();
    }

    std::string dir_;
    PseudoTerminal pty_;
};

TEST_F(VelkorRun, StartsOnTheAlternateScreenAndQuitsWithTheTerminalRestored) {
    start();
    EXPECT_TRUE(output_holds(kAlternateScreenOn));
    proceed_without_register();
    quit();
    EXPECT_EQ(pty_.wait_exit(10000), 0);
    expect_terminal_restored();
}

TEST_F(VelkorRun, TitleScreenThenTheMenuBarWhoseEscTwiceQuits) {
    start();
    proceed_without_register();  // the title screen follows the search for the register
    // The title screen may have given way to the menu bar by now, so its text is looked for in all
    // the output.
    EXPECT_TRUE(output_holds("V   E   L   K   O   R"));
    EXPECT_TRUE(output_holds("Version  4.01"));
    ASSERT_TRUE(testing::menu_bar_shown(pty_));
    pty_.send("3");
    ASSERT_TRUE(shows("print cash-Flow summary"));
    pty_.send("\x1b");  // onto Quit in the File menu
    // Waiting for the File menu keeps the two Escs apart, so that each is read as a key of its
    // own.
    ASSERT_TRUE(shows("change system Date"));
    pty_.send("\x1b");  // chooses it
    EXPECT_EQ(pty_.wait_exit(10000), 0);
    expect_terminal_restored();
}

TEST_F(VelkorRun, AutomaticOccasionsShowTheCalendarAtStartUpAndTheListsMenuRunsIt) {
    // Both files have to be in place before the start, because the calendar is expected without
    // any key asking for it.
    std::ofstream(dir_ + "/VELKOR.CFG", std::ios::binary) << "Automatic Occasions=Yes\r\n";
    // One event, 1 May: the tables' first words and the text record.
    std::string occasions(21 * 72, '\0');
    occasions[0] = 21;
    occasions[2] = 21;
    // The date is stored as month * 31 + day: 1 May gives 5 * 31 + 1 = 156.
    occasions[10 * 72 + 2] = 5 * 31 + 1;
    // The 14 letters and 56 spaces make exactly the 70 bytes they replace, so the file keeps its
    // length of 21 * 72 = 1512 bytes.
    occasions.replace(20 * 72, 70, std::string("Ann's birthday").append(56, ' '));
    std::ofstream(dir_ + "/VELKOR.OCC", std::ios::binary) << occasions;
    start();
    proceed_without_register();
    ASSERT_TRUE(shows("Ann's birthday"));
    ASSERT_TRUE(shows(" Today is "));
    pty_.send("\x1b");
    // The next key must not be sent while the calendar is still up, or it would go to the calendar
    // and not to the menu bar.
    ASSERT_TRUE(testing::screen_drops(pty_, " Today is "));
    ASSERT_TRUE(testing::menu_bar_shown(pty_));
    pty_.send("6");
    ASSERT_TRUE(shows("view/edit Special Occasions"));
    pty_.send("s");
    ASSERT_TRUE(shows("Beginning date for display:"));
    pty_.send("\x1b");
    ASSERT_TRUE(testing::screen_drops(pty_, "Beginning date for display:"));
    quit();
    EXPECT_EQ(pty_.wait_exit(10000), 0);
}

TEST_F(VelkorRun, GraphicsRequestWarnsAndGoesOnInTextMode) {
    start({"G"});
    // The warning box wraps the text over two lines.
    const bool warned = pty_.wait_until(
        [](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            const int first = model.find_row("Graphics mode requires a color");
            // A row of 0 means not found; without the first test, a second line alone on row 1
            // would pass as following it.
            return first != 0 && model.find_row("EGA or VGA card.") == first + 1;
        },
        5000);
    EXPECT_TRUE(warned);
    pty_.send("\r");
    proceed_without_register();
    quit();
    EXPECT_EQ(pty_.wait_exit(10000), 0);
    expect_terminal_restored();
}

TEST_F(VelkorRun, F2OnTheMenuBarOpensTheCalculator) {
    start();
    proceed_without_register();
    ASSERT_TRUE(testing::menu_bar_shown(pty_));
    pty_.send("\x1bOQ");  // F2
    ASSERT_TRUE(shows("EXPRSN:"));
    // 14 shows that multiplication binds first; working from left to right would give 20.
    pty_.send("2+3*4\r");
    ASSERT_TRUE(shows("RSLT:     14.00"));
    pty_.send("\x1b");
    ASSERT_TRUE(testing::screen_drops(pty_, "EXPRSN:"));
    quit();
    EXPECT_EQ(pty_.wait_exit(10000), 0);
}

TEST_F(VelkorRun, TerminationSignalEndsTheProgramWithTheTerminalRestored) {
    expect_signal_ends_program(SIGTERM);
}

TEST_F(VelkorRun, HangUpEndsTheProgramWithTheTerminalRestored) {
    expect_signal_ends_program(SIGHUP);
}

}  // namespace
}  // namespace velkor
