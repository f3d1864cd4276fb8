/*
 * Opens a check run twice with no names file: declining the question leaves no print job open,
 * while agreeing lets two checks print before the run is closed and its job with it.
 */
#include "output/check_run.h"

#include <gmock/gmock.h>

#include "check_fixture.h"
#include "list_files/names_file.h"
#include "output/check_print.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "values/calendar.h"

namespace velkor {
namespace {

TEST_F(CheckTest, RunWithoutANamesFileGoesOnOnlyWhenTheUserAgrees) {
    KeyScript keys;
    keys.alt('N');  // "Addresses cannot be recalled/stored. Continue to print checks?"
    keys.alt('Y');
    ScreenAtWaits waits(screen_, keys.strokes);
    std::int16_t job_ok = 0;
    EXPECT_FALSE(open_check_run(true, job_ok));
    EXPECT_EQ(job_ok, 0);
    EXPECT_FALSE(print_job_open());

    // The second stroke, Y, is used up here.
    ASSERT_TRUE(open_check_run(true, job_ok));
    EXPECT_FALSE(check_run().names_open);
    format().bytes = {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    const CheckToPrint check{account_, date_encode(1991, 1, 5), "Acme", 100, "", 0};
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(print_check(check, nullptr, false, job_ok));
    close_check_run(job_ok);
    EXPECT_FALSE(print_job_open());
    // Each check fills three lines here, the name and two blank ones, so two checks give six.
    EXPECT_EQ(printed_lines(), (Lines{"Acme", "", "", "Acme", "", ""}));
}

}  // namespace
}  // namespace velkor
