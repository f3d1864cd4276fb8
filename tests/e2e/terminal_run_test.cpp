#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/pinned_days.h"
#include "support/pseudo_terminal.h"
#include "support/register_fixture.h"
#include "support/screen_shows.h"
#include "support/terminal_model.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;
using testing::TerminalModel;

// The real program on the terminals people have: a type the system does not
// know or that cannot place the cursor, no colours, a window too small or
// larger than the screen, a mouse with a wheel.
class TerminalRun : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-term-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void start(PseudoTerminal& pty, const std::vector<std::string>& env,
               const std::string& today = testing::day_without_register()) const {
        ASSERT_TRUE(pty.ok());
        std::vector<std::string> settings = {"LC_ALL=C.UTF-8", "HOME=" + dir_,
                                             testing::today_setting(today)};
        settings.insert(settings.end(), env.begin(), env.end());
        ASSERT_TRUE(pty.spawn({VELKOR_BINARY}, settings, dir_));
    }
    void choose_colour_set(int set) const {
        std::ofstream(dir_ + "/VELKOR.CFG", std::ios::binary)
            << "Color Choice=" << set << " - Color Set " << set << "\r\n";
    }
    // The screen of a window of rows x cols once it shows every one of the texts.
    static ::testing::AssertionResult shows(const PseudoTerminal& pty, int rows, int cols,
                                            std::initializer_list<std::string> texts,
                                            TerminalModel* seen = nullptr) {
        const bool met = pty.wait_until(
            [&](const std::string& out) {
                TerminalModel model(rows, cols);
                model.feed(out);
                for (const std::string& text : texts)
                    if (model.find_row(text) == 0) return false;
                if (seen) *seen = model;
                return true;
            },
            5000);
        return testing::screen_wait(pty, met, "\"" + *texts.begin() + "\"");
    }
    int check_exit_status() const {
        const std::string command =
            std::string(VELKOR_BINARY) + " check " + dir_ + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string dir_;
};

// The first column (1-based) of `text` on `row`, 0 when the row does not hold it.
int column_of(const TerminalModel& model, int row, const std::u32string& text) {
    for (int col = 1; col + static_cast<int>(text.size()) - 1 <= model.cols(); ++col) {
        bool same = true;
        for (std::size_t i = 0; i < text.size() && same; ++i)
            same = model.cell(row, col + static_cast<int>(i)).ch == text[i];
        if (same) return col;
    }
    return 0;
}

TEST_F(TerminalRun, AnUnusableTermIsNamedWithTheReasonAndWhatToTry) {
    const struct {
        const char* setting;
        const char* reason;
    } cases[] = {
        {"TERM=dumb", "TERM is \"dumb\", a terminal without cursor addressing"},
        {"TERM=no-such-terminal",
         "TERM is \"no-such-terminal\", and this system has no terminal description"},
        {"TERM=", "TERM is not set, so there is no terminal description"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        PseudoTerminal pty;
        start(pty, {c.setting});
        EXPECT_EQ(pty.wait_exit(10000), 1);
        const std::string said = pty.output();
        EXPECT_NE(said.find("VELKOR cannot use this terminal."), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_NE(said.find("Try TERM=xterm-256color"), std::string::npos) << said;
    }
}

// Colour set 1 draws every field in colour; without colours the current field
// is bold and the others plain, so the one being edited stands out.
TEST_F(TerminalRun, WithoutColoursTheCurrentFieldStandsOut) {
    choose_colour_set(1);
    for (const std::vector<std::string>& env :
         {std::vector<std::string>{"TERM=vt100"},
          std::vector<std::string>{"TERM=xterm-256color", "NO_COLOR=1"}}) {
        SCOPED_TRACE(env.back());
        PseudoTerminal pty;
        start(pty, env);
        ASSERT_TRUE(testing::screen_shows(pty, "Create new file"));
        pty.send("c");
        TerminalModel model;
        ASSERT_TRUE(shows(pty, 25, 80, {"Create Register File", "January"}, &model));
        const int year_row = model.find_row("Year: ");
        const TerminalModel::Cell& year = model.cell(year_row, column_of(model, year_row, U"20"));
        const int month_row = model.find_row("January");
        const TerminalModel::Cell& month =
            model.cell(month_row, column_of(model, month_row, U"January"));
        EXPECT_TRUE(year.bold);
        EXPECT_FALSE(year.reverse);
        EXPECT_FALSE(month.bold);
        EXPECT_FALSE(month.reverse);
        for (const TerminalModel::Cell& cell : {year, month}) {
            EXPECT_EQ(cell.fg, 7);
            EXPECT_EQ(cell.bg, 0);
        }
        kill(pty.child(), SIGTERM);
        EXPECT_EQ(pty.wait_exit(10000), 128 + SIGTERM);
    }
}

// An 80 x 24 window that does not grow shows the notice; q asks whether to
// end, n goes back, Ctrl-C asks again and y ends the program as a hang-up
// would, with the register closed sound.
TEST_F(TerminalRun, TheSizeNoticeAsksWhetherToEndAndYesEndsTheProgram) {
    {
        RegisterBuilder builder(dir_ + "/VELKOR.REG", kDefaultLimits, 1991, 6);
        builder.add_account("Checking");
        builder.finish();
        close_test_register();
    }
    PseudoTerminal pty;
    start(pty, {"TERM=xterm-256color"}, testing::day_in_1991_registers());
    ASSERT_TRUE(testing::menu_bar_shown(pty));
    pty.resize(24, 80);
    ASSERT_TRUE(shows(pty, 24, 80,
                      {"VELKOR needs a terminal of at least 80 x 25; this one is 80 x 24.",
                       "tmux resize-window -y 25", "Press q or Ctrl-C to end VELKOR"}));
    pty.send("x5");  // discarded
    pty.send("q");
    ASSERT_TRUE(shows(pty, 24, 80, {"End VELKOR now? What is complete is saved."}));
    pty.send("n");
    ASSERT_TRUE(shows(pty, 24, 80, {"Press q or Ctrl-C to end VELKOR"}));
    pty.send("\x03");
    ASSERT_TRUE(shows(pty, 24, 80, {"Press y for Yes, n for No."}));
    pty.send("y");
    EXPECT_EQ(pty.wait_exit(10000), 0);
    EXPECT_TRUE(testing::terminal_restored(pty));
    EXPECT_EQ(check_exit_status(), 0);
}

// At 100 x 40 the screen stands centred (7 rows down, 10 columns in) in the
// background colour of the colour set; clicks and the wheel are read in the
// screen's cells.
TEST_F(TerminalRun, ALargerWindowCentresTheScreenAndMapsTheMouse) {
    choose_colour_set(2);
    PseudoTerminal pty(40, 100);
    start(pty, {"TERM=xterm-256color"});
    TerminalModel model(40, 100);
    // The lock indicator is drawn last: wait for it too before reading places.
    ASSERT_TRUE(shows(pty, 40, 100, {"=>Look elsewhere", "Create new file", "lc <->"}, &model));
    const int look_row = model.find_row("=>Look elsewhere");
    const int create_row = model.find_row("Create new file");
    EXPECT_EQ(model.find_row("lc <->"), 7 + 25);
    EXPECT_EQ(column_of(model, model.find_row("lc <->"), U"lc <->"), 10 + 75);
    for (const auto& [row, col] : {std::pair{1, 1}, std::pair{20, 5}, std::pair{40, 100}})
        EXPECT_EQ(model.cell(row, col).bg, 3) << row << " " << col;  // set 2's brown

    const std::string at_item = ";30;" + std::to_string(look_row) + "M";
    pty.send("\x1b[<65" + at_item);  // the wheel down: three items on
    ASSERT_TRUE(shows(pty, 40, 100, {"=>abort file request"}));
    pty.send("\x1b[<64" + at_item);  // and up again
    ASSERT_TRUE(shows(pty, 40, 100, {"=>Look elsewhere"}));
    const int create_col = column_of(model, create_row, U"Create new file");
    pty.send("\x1b[<0;" + std::to_string(create_col) + ";" + std::to_string(create_row) +
             "M\x1b[<0;" + std::to_string(create_col) + ";" + std::to_string(create_row) + "m");
    ASSERT_TRUE(shows(pty, 40, 100, {"Create Register File", "First Month of Accounting"}));
    kill(pty.child(), SIGTERM);
    EXPECT_EQ(pty.wait_exit(10000), 128 + SIGTERM);
}

}  // namespace
}  // namespace velkor
