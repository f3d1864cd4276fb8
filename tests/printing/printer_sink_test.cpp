#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/keystrokes.h"
#include "print_fixture.h"
#include "printing/print_job.h"
#include "support/screen_at_waits.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using PrinterSinkTest = PrintReportsInBoxesTest;

// Prints two lines to the printer and ends the job.
std::int16_t print_two_lines() {
    preferences().printout_destination = OutputDest::Printer;
    std::int16_t job_ok = 0;
    print_open(kPrintAnyDestination, job_ok);
    print_line("one", job_ok);
    print_line("two", job_ok);
    print_close(job_ok);
    return job_ok;
}

TEST_F(PrinterSinkTest, ACommandReceivesTheBytesOnItsStandardInput) {
    set_printer("|tee " + path("copy.out"));
    EXPECT_EQ(print_two_lines(), 1);
    EXPECT_EQ(contents("copy.out"), "one\n\rtwo\n\r\f\r");
}

TEST_F(PrinterSinkTest, APathIsAppendedToAndMadePrivate) {
    EXPECT_EQ(print_two_lines(), 1);
    EXPECT_EQ(print_two_lines(), 1);
    EXPECT_EQ(contents("printer.out"), "one\n\rtwo\n\r\f\rone\n\rtwo\n\r\f\r");
    struct stat st {};
    ASSERT_EQ(::stat("printer.out", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PrinterSinkTest, ACommandThatFailsIsReportedAndEndsTheJob) {
    set_printer("|grep -q never-printed");  // reads everything, then fails
    ScreenAtWaits waits(screen_, " ");
    std::int16_t job_ok = open_job(OutputDest::Printer);
    print_close(job_ok);  // nothing sent: the command is never started
    EXPECT_EQ(job_ok, 1);
    EXPECT_EQ(waits.waits(), 0u);
    EXPECT_EQ(print_two_lines(), 0);
    EXPECT_EQ(waits.first_wait_showing("The printer command failed"), 0);
}

// The words of the screen at a wait, frames left out, so that a text the
// window wrapped reads whole.
std::string words_shown(const ScreenAtWaits& waits, std::size_t wait) {
    std::string words;
    for (int row = 1; row <= kScreenRows; ++row) {
        for (unsigned char c : waits.row(wait, row) + " ") {
            const bool blank = c == ' ' || c >= 0x80;  // frame characters count as blanks
            if (!blank) {
                words += static_cast<char>(c);
            } else if (!words.empty() && words.back() != ' ') {
                words += ' ';
            }
        }
    }
    return words;
}

TEST_F(PrinterSinkTest, NotReadyAbortEndsTheJob) {
    const struct {
        const char* sink;
        const char* why;  // on the screen after "Printer is not ready.", empty for nothing
    } cases[] = {
        {"|velkor-no-such-command", "command \"velkor-no-such-command\" could not be started"},
        {"no-such-dir/printer", "printer \"no-such-dir/printer\" could not be opened"},
        {"/dev/full", ""},  // opened; the write failed
    };
    for (const auto& c : cases) {
        const std::string sink = c.sink;
        set_printer(sink);
        put_str(24, 1, 0x07, "status row");
        ScreenAtWaits waits(screen_, "a");
        EXPECT_EQ(print_two_lines(), 0) << sink;
        EXPECT_EQ(waits.first_wait_showing("Printer is not ready."), 0);
        const std::string shown = words_shown(waits, 0);
        if (*c.why != '\0') {
            EXPECT_NE(shown.find(std::string(c.why) + "; VELKOR_PRINTER names the printer."),
                      std::string::npos)
                << shown;
        } else {
            EXPECT_EQ(shown.find("VELKOR_PRINTER"), std::string::npos) << shown;
        }
        EXPECT_EQ(waits.row(0, 24).find("status row"), std::string::npos);  // cleared for it
        EXPECT_EQ(screen_.text(24, 1, 10), "status row");
    }
}

// Answers the not-ready question with "Continue printing" once the printer's
// directory has been made, so that the retry succeeds.
int not_ready_answers = 0;
InputEvent make_printer_then_continue() {
    ++not_ready_answers;
    bool asked = false;
    for (int row = 1; row <= kScreenRows; ++row)
        asked = asked || read_screen_text(row, 1, kScreenCols).find("Printer is not ready.") !=
                             std::string::npos;
    EXPECT_TRUE(asked);
    std::filesystem::create_directory("later");
    InputEvent event;
    event.kind = InputKind::Key;
    event.key = keystroke_for_char('c');
    return event;
}

TEST_F(PrinterSinkTest, NotReadyContinueSendsTheSameBytesAgain) {
    set_printer("later/printer.out");
    not_ready_answers = 0;
    screen_.display().set_exhausted_hook(make_printer_then_continue);
    EXPECT_EQ(print_two_lines(), 1);
    EXPECT_EQ(not_ready_answers, 1);
    EXPECT_EQ(contents("later/printer.out"), "one\n\rtwo\n\r\f\r");
}

}  // namespace
}  // namespace velkor
