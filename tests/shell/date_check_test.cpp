/*
 * Checks the questions asked when the system date doesn't suit the register's year or lies past
 * the last day that can be stored. A replaceable date source supplies the day and keys are queued
 * before a check is called, since the check itself waits for them. F2 among the keys keeps a copy
 * of the screen for later comparison, and RecordedExit notes a program end instead of letting it
 * happen.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "queries/search_criteria.h"
#include "register_screens/shutdown.h"
#include "session/screen_session.h"
#include "shell/system_date.h"
#include "support/menu_test_support.h"
#include "support/register_fixture.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "values/calendar.h"
#include "values/today.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::RecordedExit;
using testing::ScreenHarness;
using testing::SnapshotOnF2;

// Kept outside the fixture because the date source is a plain function, which has no access to a
// test object.
CivilDate fixed_today{1989, 6, 1};
CivilDate fixed_date() { return fixed_today; }

// A register for 1991 and a system date that the test chooses.
class DateCheckTest : public RegisterTest {
  protected:
    void SetUp() override {
        RegisterTest::SetUp();
        RegisterBuilder(path()).finish();
        old_source_ = set_today_source(fixed_date);
    }
    void TearDown() override {
        // The old source goes back first, so that system_today() no longer gives the test's day.
        // The program's own date is then set from it, because some tests change that date and it
        // would otherwise carry over into later ones.
        set_today_source(old_source_);
        const CivilDate system = system_today();
        set_program_today(date_encode(system.year, system.month, system.day));
        RegisterTest::TearDown();
    }
    void today(int year) {
        // The day must be in place before the date text is made from it.
        fixed_today = CivilDate{year, 6, 1};
        make_today_date_text();
    }

    ScreenHarness screen;
    LateInput keys{screen};
    SnapshotOnF2 snapshot;
    RecordedExit exit;

  private:
    TodaySource old_source_ = nullptr;
};

TEST_F(DateCheckTest, OnlyADateMoreThanAYearBeforeTheRegisterYearIsQuestioned) {
    // The register is for 1991, so one year early, the same year and one year late pass without a
    // question; 1989, two years early, does not.
    for (int year : {1990, 1991, 1992}) {
        today(year);
        check_system_date();
    }
    EXPECT_EQ(screen.beeps(), 0);

    today(1989);
    keys.press(key::F2);
    keys.type("c");  // "Continue as is"
    check_system_date();
    EXPECT_EQ(screen.beeps(), 1);
    // A status of -1 means that no program end was recorded.
    EXPECT_EQ(RecordedExit::status(), -1);
    int row = SnapshotOnF2::find_row(0, "System date: Jun 1, 1989 does");
    ASSERT_NE(row, 0);
    const char* const lines[] = {"not match (VELKOR.REG)", "data-file year: 1991",
                                 "  Continue as is", "=>Modify system date", "  quit"};
    // The lines must follow one another directly below the first. The \xBA before the text is the
    // left side of the frame, so the leading marker or blanks are compared too.
    for (const char* line : lines) {
        EXPECT_NE(SnapshotOnF2::row(0, ++row).find(std::string("\xBA") + line), std::string::npos)
            << line;
    }
}

// A today after 31 December 2099 is told plainly; changing the program's date to
// one a register holds ends the question, going on keeps the held today.
TEST_F(DateCheckTest, TodayAfterTheLastStorableDayOffersToChangeTheDate) {
    fixed_today = CivilDate{2100, 3, 1};
    keys.press(key::F2);
    keys.type("d");  // "change system Date"
    // The month comes first: this is 2 January 2099.
    keys.type("1/2/2099\r");
    check_today_storable();
    EXPECT_EQ(screen.beeps(), 1);
    const int row = SnapshotOnF2::find_row(0, "Today is after Dec 31, 2099:");
    ASSERT_NE(row, 0);
    EXPECT_NE(SnapshotOnF2::row(0, row + 1).find("dates after that day cannot be"),
              std::string::npos);
    EXPECT_NE(SnapshotOnF2::row(0, row + 4).find("=>change system Date"), std::string::npos);
    EXPECT_EQ(date_today(), date_encode(2099, 1, 2));

    fixed_today = CivilDate{2102, 3, 1};
    keys.type("c");  // "Continue as is"
    check_today_storable();
    // This is not the 2 January left by the first half, so the second check took its day anew from
    // the source and held it at the last storable one.
    EXPECT_EQ(date_today(), kLastStorableDay);
    EXPECT_EQ(RecordedExit::status(), -1);
}

TEST_F(DateCheckTest, EscEndsTheProgram) {
    today(1989);
    keys.press(key::Esc);
    check_system_date();
    // Esc ends the program with status 0, as a normal quit does.
    EXPECT_EQ(RecordedExit::status(), 0);
}

TEST_F(DateCheckTest, ModifiedDateThatIsStillTooEarlyAsksAgain) {
    today(1989);
    keys.press(key::Enter);  // "Modify system date"
    // This gives 1989 again, which is still two years before 1991, so the question returns with a
    // second beep. The 1990 typed next is within one year and is accepted.
    keys.type("1/8/89");
    keys.press(key::Enter);
    keys.press(key::Enter);  // asked again: modify once more
    keys.type("1/8/90");
    keys.press(key::Enter);
    check_system_date();
    EXPECT_EQ(screen.beeps(), 2);
    EXPECT_EQ(date_decode(date_today()).year, 1990);
    EXPECT_EQ(RecordedExit::status(), -1);
    // The transaction search's range follows the new today's month.
    EXPECT_EQ(search_criteria().first_date, date_encode(1990, 1, 1));
    EXPECT_EQ(search_criteria().last_date, date_encode(1990, 1, 31));
}

}  // namespace
}  // namespace velkor
