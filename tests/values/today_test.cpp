/*
 * Follows the program's today as the system date moves, as the user enters another date, and as it
 * runs past the last day the register can store. The fixture supplies the system date through its
 * variable today, so assigning that variable plays the part of the clock, and the fixture collects
 * the reports that refused dates cause. The date text is made by make_today_date_text() or by a
 * successful apply_new_system_date().
 */
#include "values/today.h"

#include "value_fixture.h"
#include "values/date_parse.h"
#include "values/date_text.h"

namespace velkor {
namespace {

using Today = ValueTest;

TEST_F(Today, FollowsTheSystemDateAndItsText) {
    EXPECT_EQ(date_today(), date_encode(1989, 3, 15));
    make_today_date_text();
    EXPECT_EQ(today_date_text(), "Mar 15, 1989 ");
    today = CivilDate{1989, 3, 16};
    EXPECT_EQ(date_today(), date_encode(1989, 3, 16));
}

TEST_F(Today, ANewSystemDateMovesOnlyTheProgramsToday) {
    ASSERT_TRUE(apply_new_system_date("12/24/88"));
    EXPECT_EQ(date_today(), date_encode(1988, 12, 24));
    EXPECT_EQ(today_date_text(), "Dec 24, 1988 ");
    // The system clock going on moves the program's today with it.
    today = CivilDate{1989, 3, 17};
    // The clock went from March 15 to 17, so two days are added to the entered December 24. The
    // system's own date keeps its value.
    EXPECT_EQ(date_today(), date_encode(1988, 12, 26));
    EXPECT_EQ(system_today().day, 17);
}

TEST_F(Today, AMistypedNewSystemDateChangesNothing) {
    make_today_date_text();
    // 1988 is a leap year, yet February ends at 29, so the 30th is refused.
    EXPECT_FALSE(apply_new_system_date("2/30/88"));
    EXPECT_EQ(only_report(ReportKind::Error), "Invalid date: 2/30/88");
    EXPECT_EQ(date_today(), date_encode(1989, 3, 15));
    EXPECT_EQ(today_date_text(), "Mar 15, 1989 ");
}

// The last storable day is 31 December 2099; a later today is held there,
// and "today" is then refused as a date.
TEST_F(Today, ATodayAfterTheLastStorableDayIsHeldThereAndRefusedAsADate) {
    struct Case {
        CivilDate system;
        bool beyond;
    };
    const Case cases[] = {
        {{2029, 7, 17}, false},
        {{2099, 12, 31}, false},
        {{2100, 1, 1}, true},
        {{2180, 6, 1}, true},  // past the stored 16 bits too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system.year * 10000 + c.system.month * 100 + c.system.day);
        // only_report() gives "" unless exactly one report exists, so those of the previous row
        // must go first.
        reports.clear();
        today = c.system;
        EXPECT_EQ(date_today(), c.beyond
                                    ? kLastStorableDay
                                    : date_encode(c.system.year, c.system.month, c.system.day));
        EXPECT_EQ(today_beyond_storable_days(), c.beyond);
        make_today_date_text();
        EXPECT_EQ(today_date_text(),
                  c.beyond ? "Dec 31, 2099 " : date_text(date_today(), kDateStyleLong));
        const DateParse parsed = date_parse("today");
        EXPECT_EQ(parsed.ok, !c.beyond);
        if (c.beyond) {
            EXPECT_EQ(only_report(ReportKind::Error), kTodayBeyondStorableMessage);
        }
    }
    // Setting a date a register holds brings today back.
    ASSERT_TRUE(apply_new_system_date("5/1/2028"));
    // The last row left the clock in June 2180, so the entered date lies some 152 years behind it.
    EXPECT_FALSE(today_beyond_storable_days());
    EXPECT_EQ(date_today(), date_encode(2028, 5, 1));
}

TEST_F(Today, HelpLineFollowsTheDateFormat) {
    EXPECT_EQ(new_system_date_help(), "Date in the format Jan 8 1989 or 1/8/89.");
    preferences().month_first_dates = false;
    EXPECT_EQ(new_system_date_help(), "Date in the format 8 Jan 1989 or 8.1.89.");
}

}  // namespace
}  // namespace velkor
