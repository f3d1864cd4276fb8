/*
 * Checks the dialog that replaces the program's date, typing the answers ahead and then comparing
 * date_today() with the expected day. The fixture pins both the today source and the program's
 * date to 15 June 1988 and restores the old source afterwards.
 */
#include "ui/new_system_date.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "values/calendar.h"
#include "values/today.h"

namespace velkor {
namespace {

class NewSystemDateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old_source_ = set_today_source([] { return CivilDate{1988, 6, 15}; });
        set_program_today(date_encode(1988, 6, 15));
    }
    void TearDown() override {
        set_program_today(date_encode(1988, 6, 15));
        set_today_source(old_source_);
    }
    testing::ScreenHarness screen;
    TodaySource old_source_ = nullptr;
};

TEST_F(NewSystemDateTest, AsksAgainUntilTheDateReads) {
    screen.type("13/45/89\r");
    screen.type("1/8/89\r");
    new_system_date();
    EXPECT_EQ(date_today(), date_encode(1989, 1, 8));
    // The one report belongs to 13/45/89; the second answer reads as 8 January 1989.
    EXPECT_EQ(screen.reports().size(), 1u);
    EXPECT_EQ(screen.find_row("New System Date"), 0);
}

TEST_F(NewSystemDateTest, EscKeepsToday) {
    screen.press(key::Right);
    screen.type("x");
    screen.press(key::Esc);
    new_system_date();
    EXPECT_EQ(date_today(), date_encode(1988, 6, 15));
    EXPECT_TRUE(screen.reports().empty());
}

}  // namespace
}  // namespace velkor
