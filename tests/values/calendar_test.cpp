/*
 * Walks every day from 1941 to 2099 through encoding and decoding against a count kept by the test
 * itself, then pins chosen days, weekdays and limits to literal values. The walk proves that the
 * sequence has no gap or repeat; the literals fix where it and the weekday cycle start. The last
 * two tests cover date arithmetic, which returns success and hands the date back through a
 * reference.
 */
#include "values/calendar.h"

#include <gtest/gtest.h>

#include "values/date_arithmetic.h"

namespace velkor {
namespace {

// Days in each month by the Gregorian rule, to check the day count against.
int gregorian_days(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

TEST(Calendar, EveryDayFrom1941To2099RoundTripsInOrder) {
    // The day number of 1 January 1941, counted up from here by the test so that one skipped or
    // doubled day fails at once.
    long expected = 429;
    // Taken from the function under test, so the loop proves only that weekdays follow each other;
    // the fixed weekdays in the next test settle the starting point.
    int weekday = day_of_week(1941, 1, 1);
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            ASSERT_EQ(month_last_day(year, month), gregorian_days(year, month))
                << year << "-" << month;
            for (int day = 1; day <= gregorian_days(year, month); ++day) {
                DayDate n = date_encode(year, month, day);
                ASSERT_EQ(n, expected) << year << "-" << month << "-" << day;
                CivilDate back = date_decode(n);
                ASSERT_EQ(back.year, year);
                ASSERT_EQ(back.month, month);
                ASSERT_EQ(back.day, day);
                ASSERT_EQ(day_of_week(year, month, day), weekday) << year << "-" << month;
                weekday = (weekday + 1) % 7;
                ++expected;
            }
        }
    }
    // The counter has already stepped past 31 December 2099, hence the minus one: 58503 - 1 =
    // 58502.
    EXPECT_EQ(expected - 1, kLastStorableDay);
}

TEST(Calendar, KnownDaysAndPseudoDates) {
    EXPECT_EQ(date_encode(1941, 1, 1), 429);
    EXPECT_EQ(date_encode(2028, 12, 31), 32570);
    EXPECT_EQ(kLastStorableDay, date_encode(2099, 12, 31));
    EXPECT_EQ(day_of_week(1989, 1, 1), 0);
    EXPECT_EQ(day_of_week(2000, 2, 29), 2);
    EXPECT_EQ(day_of_week(1941, 1, 1), 3);
    EXPECT_EQ(kWeekdayShortNames[2], "Tue");
    EXPECT_EQ(kWeekdayStems[3], "Wednes");

    // Zero means no date, yet its month is the previous-years slot rather than an invalid month.
    CivilDate none = date_decode(0);
    EXPECT_EQ(none.year, 0);
    EXPECT_EQ(none.month, kSlotPrevious);
    EXPECT_EQ(none.day, 0);
    // A negative number is a standard pseudo-date whose day is the number without its sign: -3
    // gives day 3.
    CivilDate standard = date_decode(-3);
    EXPECT_EQ(standard.year, 0);
    EXPECT_EQ(standard.month, kSlotStandard);
    EXPECT_EQ(standard.day, 3);
}

// Day numbers across the range, from the Gregorian day count since 30 October
// 1939, with their weekdays.
TEST(Calendar, DaysAcrossTheRangeEncodeAndDecode) {
    struct Case {
        CivilDate date;
        DayDate day;
        int weekday;
    };
    // The 2029 pair straddles 32767, the largest signed 16-bit value. The last row lies 31 + 28 =
    // 59 days past the last storable day, so encoding and decoding themselves do not stop at that
    // limit.
    const Case cases[] = {
        {{2028, 3, 1}, 32265, 3},  {{2029, 7, 16}, 32767, 1},  {{2029, 7, 17}, 32768, 2},
        {{2096, 2, 29}, 57101, 3}, {{2099, 12, 31}, 58502, 4}, {{2100, 2, 28}, 58561, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(date_encode(c.date.year, c.date.month, c.date.day), c.day);
        const CivilDate back = date_decode(c.day);
        EXPECT_EQ(back.year, c.date.year);
        EXPECT_EQ(back.month, c.date.month);
        EXPECT_EQ(back.day, c.date.day);
        EXPECT_EQ(day_of_week(c.date.year, c.date.month, c.date.day), c.weekday);
    }
    EXPECT_EQ(month_last_day(2096, 2), 29);
    EXPECT_EQ(month_last_day(2099, 2), 28);
    CivilDate last_standard = date_decode(-17);
    EXPECT_EQ(last_standard.month, kSlotStandard);
    EXPECT_EQ(last_standard.day, 17);
}

TEST(Calendar, ImpossibleDaysLandInTheNextMonthAndClampLowersThem) {
    // Encoding simply counts on: 30 February is two days past the 28th, which is 2 March.
    EXPECT_EQ(date_encode(1987, 2, 30), date_encode(1987, 3, 2));
    EXPECT_EQ(date_encode(1987, 4, 31), date_encode(1987, 5, 1));
    EXPECT_EQ(month_last_day(2000, 2), 29);
    EXPECT_EQ(month_last_day(1989, 2), 28);

    // The day is changed in place and the result tells whether it was lowered, so 30 in April
    // returns false.
    int day = 31;
    EXPECT_TRUE(clamp_day_to_month(1988, 2, day));
    EXPECT_EQ(day, 29);
    day = 30;
    EXPECT_FALSE(clamp_day_to_month(1988, 4, day));
    EXPECT_EQ(day, 30);
}

TEST(DateArithmetic, RefusesResultsOutsideTheStorableRange) {
    // A marker value: refused calls must leave the output alone, and the check for 7 after the six
    // refusals covers them together.
    DayDate out = 7;
    EXPECT_TRUE(date_add_days(date_encode(2099, 12, 30), 1, out));
    EXPECT_EQ(out, kLastStorableDay);
    EXPECT_TRUE(date_add_days(date_encode(2029, 7, 16), 1, out));  // past the old signed days
    EXPECT_EQ(out, date_encode(2029, 7, 17));
    out = 7;
    EXPECT_FALSE(date_add_days(kLastStorableDay, 1, out));
    EXPECT_FALSE(date_add_days(kLastStorableDay, 7000, out));  // past the stored 16 bits
    EXPECT_FALSE(date_add_days(1, -1, out));                   // would become "no date"
    EXPECT_FALSE(date_add_days(-3, 1, out));                   // a pseudo-date is no calendar date
    EXPECT_FALSE(date_from_calendar(2100, 1, 1, out));
    EXPECT_FALSE(date_from_calendar(2140, 6, 1, out));
    EXPECT_EQ(out, 7);

    EXPECT_TRUE(date_from_calendar(1988, 13, 5, out));
    EXPECT_EQ(out, date_encode(1989, 1, 5));
    EXPECT_TRUE(date_from_calendar(1989, 0, 5, out));
    EXPECT_EQ(out, date_encode(1988, 12, 5));
}

TEST(DateArithmetic, MonthStepsCarryTheYearAndClampTheDay) {
    struct Case {
        CivilDate from;
        int months;
        CivilDate to;
    };
    // Unlike encoding, a month step lowers a day the target month lacks, so 31 January 1988 gives
    // 29 February, not 2 March. Going back 13 months from January 1989 crosses two year ends, to
    // December 1987.
    const Case cases[] = {
        {{1988, 1, 31}, 1, {1988, 2, 29}},    {{1989, 1, 31}, 1, {1989, 2, 28}},
        {{1988, 11, 15}, 3, {1989, 2, 15}},   {{1989, 3, 31}, -1, {1989, 2, 28}},
        {{1989, 1, 10}, -13, {1987, 12, 10}}, {{2028, 11, 30}, 1, {2028, 12, 30}},
        {{2029, 6, 30}, 1, {2029, 7, 30}},    {{2096, 1, 31}, 1, {2096, 2, 29}},
    };
    for (const Case& c : cases) {
        DayDate out = 0;
        ASSERT_TRUE(
            date_add_months(date_encode(c.from.year, c.from.month, c.from.day), c.months, out))
            << c.from.year << "-" << c.from.month << " + " << c.months;
        EXPECT_EQ(out, date_encode(c.to.year, c.to.month, c.to.day))
            << c.from.year << "-" << c.from.month << " + " << c.months;
    }
    DayDate out = 0;
    EXPECT_FALSE(date_add_months(date_encode(2099, 12, 15), 1, out));
    EXPECT_FALSE(date_add_months(date_encode(2099, 12, 15), 12, out));
}

}  // namespace
}  // namespace velkor
