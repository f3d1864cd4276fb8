/*
 * Checks what a screen print asks, when it refuses and what reaches its output. The fixture gives
 * each test a scratch directory, reset preferences and a fresh screen session, and installs
 * print_screen as the hook that Ctrl-P reaches. Tests then call print_screen directly or press the
 * key inside an option window, with scripted keys answering the waits, and judge the result by the
 * waits seen, the beeps counted or the file written. The printer's file and VELKOR.OUT have
 * relative names, so both depend on the working directory set beforehand.
 */
#include "output/screen_print.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "context/preferences.h"
#include "platform/keystrokes.h"
#include "printing/print_job.h"
#include "session/screen_session.h"
#include "support/saved_environment.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace velkor {
namespace {

constexpr char kCtrlP = 16;

class ScreenPrintTest : public ::testing::Test {
  protected:
    // Runs in a scratch directory, which also holds the printer's file.
    void SetUp() override {
        old_dir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "velkor-sprint-XXXXXX");
        // mkdtemp writes the real name over the X's in the string itself, so pattern must be a
        // writable copy and is read only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        ::setenv("VELKOR_PRINTER", "printer.out", 1);
        preferences() = Preferences{};
        preferences().pause_after_form_feed = false;
        start_screen_session();  // the line-drawing answer not yet given
        old_hook_ = set_screen_print_hook(print_screen);
    }
    void TearDown() override {
        set_screen_print_hook(old_hook_);
        preferences() = Preferences{};
        // The process leaves the scratch directory before it is removed, so that the next test's
        // current_path() finds a directory that still exists.
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }
    static std::string contents(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    testing::SavedEnvironment printer_name_{"VELKOR_PRINTER"};
    std::filesystem::path old_dir_;
    std::filesystem::path dir_;
    testing::ScreenHarness screen_;
    ScreenPrintHook old_hook_ = nullptr;
};

TEST_F(ScreenPrintTest, ScreenDestinationIsRefusedAndTheScreenLeftAsItWas) {
    preferences().printout_destination = OutputDest::Screen;
    put_str(5, 10, 0x07, "a register line");
    std::vector<std::string> before;
    for (int row = 1; row <= kScreenRows; ++row)
        before.push_back(screen_.row_text(row));

    ScreenAtWaits waits(screen_, "y ");  // Yes, then Ok
    print_screen();
    EXPECT_GE(waits.first_wait_showing("Print the current screen?"), 0);
    // Waits count from 0: the refusal comes at the second wait, index 1, and -1 stands for text
    // never shown.
    EXPECT_EQ(waits.first_wait_showing("Printing screen image to screen"), 1);
    for (int row = 1; row < kScreenRows; ++row)  // row 25 now shows the lock indicator
        EXPECT_EQ(screen_.row_text(row), before[row - 1]) << row;
}

TEST_F(ScreenPrintTest, NoEndsAtTheFirstQuestion) {
    ScreenAtWaits waits(screen_, "n");
    print_screen();
    EXPECT_EQ(waits.waits(), 1u);
}

TEST_F(ScreenPrintTest, LineDrawingAnswerIsRememberedUnlessMaybe) {
    {
        ScreenAtWaits waits(screen_, "ym");  // Yes; "Maybe - try it"
        print_screen();
        EXPECT_EQ(waits.first_wait_showing("Can your printer print"), 1);
    }
    {
        ScreenAtWaits waits(screen_, "yn");  // asked again after Maybe; No is kept
        print_screen();
        EXPECT_EQ(waits.first_wait_showing("Can your printer print"), 1);
    }
    {
        // Only one key is scripted: the No kept from the print before spares the second question.
        ScreenAtWaits waits(screen_, "y");
        print_screen();
        EXPECT_EQ(waits.first_wait_showing("line-drawing"), -1);
    }
    const std::string printed = contents("printer.out");
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 3);  // a page for each print
}

TEST_F(ScreenPrintTest, TheShadowRowsArePrintedOnceTheQuestionsAreGone) {
    preferences().printout_destination = OutputDest::File;
    put_str(5, 10, 0x07, "a register line");
    ScreenAtWaits waits(screen_, "yn");  // print it; no line drawing
    print_screen();
    std::string expected;
    // Taken from the screen after the print has returned, so a question still printed would make
    // the two differ.
    for (int row = 1; row <= kScreenRows; ++row)
        expected += printed_screen_row(row, false) + "\r\n";
    EXPECT_EQ(contents("VELKOR.OUT"), expected);
    // Column 10 leaves nine columns before the text: 10 - 1 = 9.
    EXPECT_NE(expected.find(std::string(9, ' ') + "a register line"), std::string::npos);
    EXPECT_EQ(expected.find("Print the current screen?"), std::string::npos);
}

TEST_F(ScreenPrintTest, QuittingTheLineDrawingQuestionAbandonsThePrint) {
    ScreenAtWaits waits(screen_, "yq");
    print_screen();
    EXPECT_EQ(waits.waits(), 2u);
}

TEST_F(ScreenPrintTest, InsideAnOptionWindowCtrlPOnlyBeepsUntilLineDrawingIsSettled) {
    const int beeps = screen_.beeps();
    ScreenAtWaits waits(screen_, std::string{kCtrlP} + "a");
    const OptionResult result =
        option_window(0, 0, "", kCentred, kCentred, "", {"Alpha", "Beta"}, "");
    // The a typed after Ctrl-P still reaches the window and picks Alpha, the first item, counted
    // from 1.
    EXPECT_EQ(result.item, 1);
    EXPECT_EQ(screen_.beeps(), beeps + 1);
    EXPECT_EQ(waits.first_wait_showing("Print the current screen?"), -1);
}

int waits_answered = 0;

// Yes to the first question, No to every later one.
InputEvent yes_then_no() {
    InputEvent event;
    event.kind = InputKind::Key;
    // The count is read before it goes up: the first call sees 0 and types y, the next sees 1 and
    // types n.
    event.key = keystroke_for_char(waits_answered++ == 0 ? 'y' : 'n');
    return event;
}

// A screen print in the middle of another printout would end that printout.
TEST_F(ScreenPrintTest, CtrlPDuringAPrintoutOnlyBeeps) {
    preferences().printout_destination = OutputDest::File;
    std::int16_t job_ok = 0;
    print_open(kPrintAnyDestination, job_ok);
    ASSERT_NE(job_ok, 0);
    waits_answered = 0;
    screen_.display().set_exhausted_hook(yes_then_no);
    const int beeps = screen_.beeps();
    print_screen();
    EXPECT_EQ(waits_answered, 0);
    EXPECT_EQ(screen_.beeps(), beeps + 1);
    print_line("the printout goes on", job_ok);
    print_close(job_ok);
    // Exactly one line: no screen row got in, and the job opened above stayed open to take it.
    EXPECT_EQ(contents("VELKOR.OUT"), "the printout goes on\r\n");
}

TEST_F(ScreenPrintTest, WithoutLineDrawingFramesPrintAsStars) {
    const int window = open_window(3, 2, 5, 10, true);
    window_text(window, 1, 1, 0x07, "Hi {there}");
    EXPECT_EQ(printed_screen_row(2, false).substr(3, 12), std::string(12, '*'));
    // Twelve columns from the fourth: frame, ten of text, frame. Braces turn to stars like the
    // frame itself, so {there} gives *there* and the right edge adds one more.
    EXPECT_EQ(printed_screen_row(3, false).substr(3, 12), "*Hi *there**");
    EXPECT_EQ(printed_screen_row(3, true).substr(4, 10), "Hi {there}");
    EXPECT_EQ(printed_screen_row(3, true).size(), 80u);
    close_window(window, false);
}

}  // namespace
}  // namespace velkor
