/*
 * Checks how opening a print job settles where its output goes: by asking on the screen, or by
 * refusing when there is no print console. The tests set the destination preference, script the
 * answer keys through ScreenAtWaits, then open, print and close with one job_ok flag passed from
 * call to call. A cancelled or refused opening sets that flag to 0, and what is printed afterwards
 * must leave the output files empty or absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "context/front_end.h"
#include "print_fixture.h"
#include "printing/print_console.h"
#include "printing/print_job.h"
#include "support/screen_at_waits.h"

namespace velkor {
namespace {

using PrintOpenTest = PrintTest;

TEST_F(PrintOpenTest, QueryEachTimeAsksForTheDestination) {
    struct Case {
        const char* answer;
        std::int16_t job_ok;
        OutputDest destination;
    };
    for (const Case& c : {Case{"p", 1, OutputDest::Printer}, Case{"d", 1, OutputDest::File},
                          Case{"s", 1, OutputDest::Screen}, Case{"q", 0, OutputDest::Printer}}) {
        // Set again on every pass, so that each case starts from the question whatever the
        // previous answer led to.
        preferences().printout_destination = OutputDest::QueryEachTime;
        ScreenAtWaits waits(screen_, c.answer);
        std::int16_t job_ok = 0;
        print_open(kPrintAnyDestination, job_ok);
        EXPECT_EQ(job_ok, c.job_ok) << c.answer;
        EXPECT_EQ(waits.first_wait_showing("'Printer' output can be directed"), 0);
        if (job_ok != 0) {
            EXPECT_EQ(print_destination(), c.destination) << c.answer;
        }
        job_ok = 0;
        print_close(job_ok);
    }
    // The last case was cancelled, so no job is open. Even a flag set to 1 by hand must not let a
    // line through.
    std::int16_t job_ok = 1;
    print_line("after cancelling", job_ok);
    EXPECT_EQ(contents("printer.out"), "");
}

TEST_F(PrintOpenTest, PrinterOnlyJobsAskFirstWhenThePreferenceIsNotThePrinter) {
    struct Case {
        const char* answer;
        const char* printed;
    };
    for (const Case& c : {Case{"p", "a\n\r\f\r"}, Case{"c", ""}}) {
        // Printer output is appended to the file, so the bytes of the "p" case would still be
        // there when "c" expects none.
        std::filesystem::remove("printer.out");
        preferences().printout_destination = OutputDest::File;
        ScreenAtWaits waits(screen_, c.answer);
        std::int16_t job_ok = 0;
        print_open(kPrintPrinterOnly, job_ok);
        EXPECT_EQ(waits.first_wait_showing("This printing operation must go"), 0);
        print_line("a", job_ok);
        print_close(job_ok);
        EXPECT_EQ(contents("printer.out"), c.printed) << c.answer;
        EXPECT_EQ(contents("VELKOR.OUT"), "");
    }
}

TEST_F(PrintOpenTest, WithoutAConsoleNoJobOpens) {
    class NoConsole : public FrontEndOverride {
      public:
        PrintConsole* print_console() override { return nullptr; }
    };
    {
        const NoConsole no_console;
        for (OutputDest destination : {OutputDest::Printer, OutputDest::File, OutputDest::Screen,
                                       OutputDest::QueryEachTime}) {
            preferences().printout_destination = destination;
            // Starts at 1, so the 0 expected below must have been written by print_open.
            std::int16_t job_ok = 1;
            print_open(kPrintAnyDestination, job_ok);
            EXPECT_EQ(job_ok, 0);
            EXPECT_FALSE(print_job_open());
            print_line("lost", job_ok);
            print_close(job_ok);
        }
    }
    EXPECT_EQ(contents("printer.out"), "");
    EXPECT_FALSE(std::filesystem::exists("VELKOR.OUT"));
}

}  // namespace
}  // namespace velkor
