/*
 * Checks the exact bytes a printer job writes to printer.out, and the questions and notices on the
 * screen while it runs. The tests set preferences, open a job, print with a job_ok flag that the
 * calls share, close, and compare the whole file. Closing ejects a page that has something on it,
 * which is why so many expected strings end in \f\r. Once an answer on the screen stops the job,
 * job_ok is 0 and later print calls add nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "print_fixture.h"
#include "printing/print_job.h"
#include "support/screen_at_waits.h"

namespace velkor {
namespace {

using PrinterOutputTest = PrintTest;

TEST_F(PrinterOutputTest, PagesGetIndentLineEndsAndFormFeeds) {
    preferences().lines_per_page = 3;
    preferences().indent_columns = 2;
    std::int16_t job_ok = open_job(OutputDest::Printer);
    print_text("Head", job_ok);  // a piece of a line: indented, no line end
    // This piece gets the indent as well: "Head" is followed by two blanks of indent and the one
    // that begins the text. The trailing blanks are dropped at the line end.
    print_line(" cont  ", job_ok);
    print_line("two", job_ok);
    EXPECT_EQ(print_line_number(), 3);
    print_line("three  ", job_ok);  // the page's last line: the form feed moves the paper
    // An empty piece sends no bytes, not even an indent, or "four" would start after four blanks.
    print_text("", job_ok);
    EXPECT_EQ(print_line_number(), 1);
    print_line("four", job_ok);
    print_close(job_ok);
    // "three  " keeps its trailing blanks because, as the last line of the page, it gets \f\r in
    // place of a line end.
    EXPECT_EQ(contents("printer.out"),
              "  Head   cont\n\r  two\n\r  three  \f\r"
              "  four\n\r\f\r");
    EXPECT_EQ(job_ok, 1);
}

TEST_F(PrinterOutputTest, LineEndsFollowTheCrAndLfFlags) {
    struct Case {
        bool cr, lf;
        const char* ending;
    };
    for (const Case& c : {Case{true, true, "\n\r"}, Case{false, true, "\n"},
                          Case{true, false, "\r"}, Case{false, false, ""}}) {
        std::filesystem::remove("printer.out");
        preferences().send_cr = c.cr;
        preferences().send_lf = c.lf;
        std::int16_t job_ok = open_job(OutputDest::Printer);
        print_line("ab  ", job_ok);
        print_close(job_ok);
        // The two flags govern line ends alone: the form feed keeps its \r even when send_cr is
        // off, and trailing blanks go even when no line end is sent.
        EXPECT_EQ(contents("printer.out"), "ab" + std::string(c.ending) + "\f\r") << c.cr << c.lf;
    }
}

TEST_F(PrinterOutputTest, ResetStringGoesOnlyToTheFirstPrinterJobOfTheRun) {
    preferences().reset_string.bytes = "\x1b@";
    std::int16_t job_ok = open_job(OutputDest::Printer);
    print_line("a", job_ok);
    job_ok = open_job(OutputDest::Printer);  // closes the first job, which ejects its page
    print_line("b", job_ok);
    print_close(job_ok);
    job_ok = open_job(OutputDest::Printer);
    print_close(job_ok);  // nothing on the page: no form feed
    // The first job gives the reset string, its line and its form feed, the second only its line
    // and form feed, and the third no bytes.
    EXPECT_EQ(contents("printer.out"), "\x1b@a\n\r\f\rb\n\r\f\r");
}

TEST_F(PrinterOutputTest, WideModeSendsItsStringsOnceAndCentresOn132Columns) {
    preferences().wide_on.bytes = "<ON>";
    preferences().wide_off.bytes = "<OFF>";
    std::int16_t job_ok = open_job(OutputDest::Printer);
    print_centered("ab", job_ok);
    print_wide(true, job_ok);
    // Switching on a mode that is already on sends nothing, so <ON> appears once.
    print_wide(true, job_ok);
    print_centered("x", job_ok);
    print_centered(std::string(140, 'w'), job_ok);
    print_close(job_ok);
    // At normal width "ab" gets (80 - 2) / 2 = 39 blanks; in wide mode "x" gets (132 - 1) / 2 =
    // 65, the fraction dropped. The text of 140 is wider than the line and goes out whole, without
    // blanks. The close sends <OFF> before it ejects the page.
    EXPECT_EQ(contents("printer.out"), std::string(39, ' ') + "ab\n\r<ON>" + std::string(65, ' ') +
                                           "x\n\r" + std::string(140, 'w') + "\n\r<OFF>\f\r");
}

TEST_F(PrinterOutputTest, NeedLinesStartsAPageWithItsHeadingOnlyWhenShort) {
    preferences().lines_per_page = 4;
    std::int16_t job_ok = open_job(OutputDest::Printer);
    print_line("a", job_ok);
    print_line("b", job_ok);
    // Two of the four lines are used, so a request for 2 just fits and a request for 3 does not.
    EXPECT_FALSE(print_need_lines(2, "Head", job_ok));
    EXPECT_TRUE(print_need_lines(3, "Head", job_ok));
    EXPECT_EQ(print_line_number(), 2);
    print_close(job_ok);
    EXPECT_EQ(contents("printer.out"), "a\n\rb\n\r\f\r" + std::string(38, ' ') + "Head\n\r\f\r");
}

TEST_F(PrinterOutputTest, PauseAfterFormFeedAsksForANewSheetWhileTheJobRuns) {
    preferences().pause_after_form_feed = true;
    preferences().lines_per_page = 1;
    ScreenAtWaits waits(screen_, "oq");  // Ok, then Quit Printing
    std::int16_t job_ok = open_job(OutputDest::Printer);
    print_line("a", job_ok);
    EXPECT_EQ(waits.first_wait_showing("Insert new page into printer."), 0);
    EXPECT_EQ(job_ok, 1);
    print_line("b", job_ok);
    EXPECT_EQ(job_ok, 0);
    print_line("c", job_ok);
    print_close(job_ok);
    // With one line to a page, both lines end in a form feed and a question. Quitting at the
    // second comes after "b" has been sent, so it stays; "c" is dropped, and the close finds no
    // page to eject.
    EXPECT_EQ(contents("printer.out"), "a\f\rb\f\r");
    EXPECT_EQ(waits.waits(), 2u);
}

TEST_F(PrinterOutputTest, ClosingEjectsThePageWithoutAskingForANewSheet) {
    preferences().pause_after_form_feed = true;
    ScreenAtWaits waits(screen_, "");
    std::int16_t job_ok = open_job(OutputDest::Printer);
    print_line("a", job_ok);
    print_close(job_ok);
    EXPECT_EQ(contents("printer.out"), "a\n\r\f\r");
    EXPECT_EQ(waits.waits(), 0u);
}

TEST_F(PrinterOutputTest, WithoutPagingNoFormFeedIsSentAndThePageLengthComesBack) {
    preferences().lines_per_page = 2;
    std::int16_t job_ok = open_job(OutputDest::Printer);
    print_no_paging();
    // The second call must not disturb what the close puts back: the page length has to return to
    // the 2 set above.
    print_no_paging();
    for (const char* line : {"1", "2", "3"})
        print_line(line, job_ok);
    print_new_page(job_ok);
    print_close(job_ok);
    EXPECT_EQ(contents("printer.out"), "1\n\r2\n\r3\n\r");
    EXPECT_EQ(preferences().lines_per_page, 2);
}

TEST_F(PrinterOutputTest, BusyNoticeShowsDuringOutputUnlessQuiet) {
    for (bool quiet : {false, true}) {
        if (quiet) print_quiet();
        std::int16_t job_ok = open_job(OutputDest::Printer);
        // The notice comes with the first output, not with the opening of the job.
        EXPECT_EQ(screen_.find_row("Printing in progress."), 0);
        print_line("a", job_ok);
        EXPECT_EQ(screen_.find_row("Printing in progress.") != 0, !quiet);
        EXPECT_EQ(screen_.find_row("Strike any key to interrupt ...") != 0, !quiet);
        print_close(job_ok);
        EXPECT_EQ(screen_.find_row("Printing in progress."), 0);
    }
}

TEST_F(PrinterOutputTest, AKeyStruckAsksWhetherToAbortAndYesEjectsThePage) {
    struct Case {
        const char* answer;
        const char* printed;
        std::int16_t job_ok;
    };
    for (const Case& c :
         {Case{"y", "one\n\r\f\r", 0}, Case{"n", "one\n\rtwo\n\rthree\n\r\f\r", 1}}) {
        std::filesystem::remove("printer.out");
        // The beep count runs on through both cases, so it is compared with its value at the start
        // of the case.
        const int beeps = screen_.beeps();
        ScreenAtWaits waits(screen_, c.answer);
        std::int16_t job_ok = open_job(OutputDest::Printer);
        print_line("one", job_ok);
        // The key stays queued until the next print call notices it. On "y" that call's own line,
        // "two", is not printed.
        screen_.type("x");
        print_line("two", job_ok);
        EXPECT_EQ(waits.first_wait_showing("Do you want to abort printing?"), 0);
        EXPECT_GT(screen_.beeps(), beeps);
        EXPECT_EQ(job_ok, c.job_ok);
        EXPECT_EQ(screen_.find_row("Printing in progress.") != 0, c.job_ok != 0);
        print_line("three", job_ok);
        print_close(job_ok);
        EXPECT_EQ(contents("printer.out"), c.printed) << c.answer;
        EXPECT_EQ(screen_.display().pending_events(), 0);  // the struck key was discarded
    }
}

}  // namespace
}  // namespace velkor
