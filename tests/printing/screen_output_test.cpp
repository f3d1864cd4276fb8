/*
 * Checks a print job shown on the screen: twenty lines to a page, a prompt below them, and the
 * preferences put back by the end. The fixture sets a page length, indent and wide mode that a
 * screen job must set aside, so a failure to do so, or to restore them, shows up. ScreenAtWaits
 * keeps the screen as it stood at each prompt, so pages that have since been cleared can still be
 * examined.
 */
#include <gtest/gtest.h>

#include <string>

#include "print_fixture.h"
#include "printing/print_job.h"
#include "support/screen_at_waits.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {
namespace {

class ScreenOutputTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        preferences().lines_per_page = 66;
        preferences().indent_columns = 4;
        preferences().wide_mode = true;
    }
    void expect_settings_restored() {
        EXPECT_EQ(preferences().lines_per_page, 66);
        EXPECT_EQ(preferences().indent_columns, 4);
        EXPECT_TRUE(preferences().wide_mode);
    }
    static void print_lines(int count, std::int16_t& job_ok) {
        for (int n = 1; n <= count; ++n)
            print_line("line " + std::to_string(n), job_ok);
    }
};

TEST_F(ScreenOutputTest, TwentyLinesAPageThenAPromptAndOneMoreAtTheEnd) {
    put_str(22, 1, 0x07, "left from before");
    // Two blanks, one for each prompt expected.
    ScreenAtWaits waits(screen_, "  ");
    std::int16_t job_ok = open_job(OutputDest::Screen);
    EXPECT_FALSE(print_wide_enabled());
    print_line(std::string(100, 'w'), job_ok);  // shown to the screen's edge
    print_lines(24, job_ok);
    print_close(job_ok);

    ASSERT_EQ(waits.waits(), 2u);
    EXPECT_EQ(waits.row(0, 1), std::string(80, 'w'));
    EXPECT_EQ(trim(waits.row(0, 20)), "line 19");
    EXPECT_EQ(trim(waits.row(0, 21)), "");
    EXPECT_EQ(trim(waits.row(0, 22)), "");  // cleared at the start
    EXPECT_NE(waits.row(0, 24).find("Strike SPACE BAR to continue"), std::string::npos);
    EXPECT_EQ(trim(waits.row(1, 1)), "line 20");
    EXPECT_EQ(trim(waits.row(1, 5)), "line 24");
    EXPECT_EQ(trim(waits.row(1, 6)), "");
    EXPECT_NE(waits.row(1, 24).find("Strike SPACE BAR to continue"), std::string::npos);
    EXPECT_EQ(screen_.find_row("line"), 0);  // cleared at the end
    EXPECT_EQ(job_ok, 1);
    EXPECT_TRUE(screen_.reports().empty());
    expect_settings_restored();
}

TEST_F(ScreenOutputTest, EscAtThePromptEndsTheJob) {
    ScreenAtWaits waits(screen_, "\x1b");
    std::int16_t job_ok = open_job(OutputDest::Screen);
    print_lines(30, job_ok);
    EXPECT_EQ(job_ok, 0);
    EXPECT_EQ(screen_.find_row("line"), 0);
    print_close(job_ok);
    // Thirty lines would need a second prompt; after Esc neither the remaining lines nor the close
    // asks again.
    EXPECT_EQ(waits.waits(), 1u);
    expect_settings_restored();
}

}  // namespace
}  // namespace velkor
