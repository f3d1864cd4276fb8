/*
 * Runs print jobs to VELKOR.OUT in a scratch directory and checks the bytes that land there and
 * the preferences around them. An open file job sets the page length to 32000 lines; 60 stands
 * again once the job is closed or refused. The two failing cases put something else under the
 * file's name and look for the message on the screen.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "print_fixture.h"
#include "printing/print_job.h"
#include "support/screen_at_waits.h"

namespace velkor {
namespace {

using FileOutputTest = PrintReportsInBoxesTest;

TEST_F(FileOutputTest, OutputIsAddedToVelkorOutWithCrLfAndFormFeedLines) {
    // The indent and the wide codes must leave no trace in the file.
    preferences().indent_columns = 5;
    preferences().wide_mode = true;
    preferences().wide_on.bytes = "<ON>";
    std::int16_t job_ok = open_job(OutputDest::File);
    print_line("first job", job_ok);
    print_close(job_ok);
    struct stat st {};
    ASSERT_EQ(::stat("VELKOR.OUT", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    job_ok = open_job(OutputDest::File);
    EXPECT_EQ(preferences().lines_per_page, 32000);
    EXPECT_TRUE(print_wide_enabled());
    print_wide(true, job_ok);  // nothing for a file
    print_text("a", job_ok);
    EXPECT_EQ(print_line_number(), 2);  // every text counts in a file
    print_line("b  ", job_ok);
    print_new_page(job_ok);
    print_centered("c", job_ok);
    print_close(job_ok);
    EXPECT_EQ(job_ok, 1);
    EXPECT_EQ(contents("VELKOR.OUT"),
              "first job\r\nab  \r\n<< FORM FEED >>\r\n" + std::string(39, ' ') + "c\r\n");
    EXPECT_EQ(preferences().lines_per_page, 60);
}

TEST_F(FileOutputTest, AnOutFileThatCannotBeOpenedRefusesTheJobAndKeepsThePreferences) {
    // A directory of that name exists but cannot be opened for writing.
    std::filesystem::create_directory("VELKOR.OUT");
    ScreenAtWaits waits(screen_, " ");
    preferences().printout_destination = OutputDest::File;
    std::int16_t job_ok = 1;
    print_open(kPrintAnyDestination, job_ok);
    EXPECT_EQ(job_ok, 0);
    EXPECT_EQ(waits.first_wait_showing("Found but cannot access file"), 0);
    EXPECT_EQ(preferences().lines_per_page, 60);
}

TEST_F(FileOutputTest, AFailedWriteIsToldAndEndsTheJob) {
    // /dev/full opens normally but fails writes as a full disk would, so the job starts and breaks
    // at print_line.
    std::filesystem::create_symlink("/dev/full", "VELKOR.OUT");
    ScreenAtWaits waits(screen_, " ");
    std::int16_t job_ok = open_job(OutputDest::File);
    print_line("lost", job_ok);
    EXPECT_EQ(job_ok, 0);
    EXPECT_EQ(waits.first_wait_showing("Could not write to file"), 0);
    print_close(job_ok);
    EXPECT_EQ(preferences().lines_per_page, 60);
}

}  // namespace
}  // namespace velkor
