/*
 * Checks the exact text, padding included, that a day number gives in several styles, and the side
 * effect that writing has on the remembered month and year. The month-first preference decides the
 * order of day and month; the register calendar decides whether the column and short styles may
 * leave out the year. Zero and negative numbers give a dash and a Std text instead of a date.
 */
#include "values/date_text.h"

#include "value_fixture.h"
#include "values/month_slots.h"

namespace velkor {
namespace {

using DateText = ValueTest;

struct StyleCase {
    CivilDate date;
    int style;
    const char* month_first;
    const char* day_first;
};

TEST_F(DateText, EveryStyleInBothFormats) {
    // Column and short styles drop the year for dates in this register year, so their 1987 rows
    // show day and month while their 1986 rows show a year.
    calendar = RegisterCalendar{1987, 0};
    // Column and numeric texts are padded to 8 characters and long ones to 13; full texts are not
    // padded. In the column and short styles 2007 ends in a blank and 7, not 07. Short texts with
    // a year have no day, so both orders agree.
    const StyleCase cases[] = {
        {{1987, 1, 5}, kDateStyleColumn, "Jan 5   ", "5 Jan   "},
        {{1986, 4, 30}, kDateStyleColumn, "4/30/86 ", "30/4/86 "},
        {{2007, 12, 31}, kDateStyleColumn, "12/31/ 7", "31/12/ 7"},
        {{1987, 1, 5}, kDateStyleShort, "Jan 5 ", "5 Jan "},
        {{1986, 4, 30}, kDateStyleShort, "Apr 86", "Apr 86"},
        {{2007, 4, 30}, kDateStyleShort, "Apr  7", "Apr  7"},
        {{1987, 1, 5}, kDateStyleNumeric, "1/5/87  ", "5/1/87  "},
        {{1987, 12, 25}, kDateStyleNumeric, "12/25/87", "25/12/87"},
        {{1987, 1, 5}, kDateStyleLong, "Jan 5, 1987  ", "5 Jan 1987   "},
        {{2028, 12, 31}, kDateStyleLong, "Dec 31, 2028 ", "31 Dec 2028  "},
        {{2028, 3, 1}, kDateStyleNumeric, "3/1/28  ", "1/3/28  "},
        {{2029, 7, 16}, kDateStyleLong, "Jul 16, 2029 ", "16 Jul 2029  "},
        {{2029, 7, 17}, kDateStyleColumn, "7/17/29 ", "17/7/29 "},
        {{2096, 2, 29}, kDateStyleShort, "Feb 96", "Feb 96"},
        {{2099, 12, 31}, kDateStyleNumeric, "12/31/99", "31/12/99"},
        {{2099, 12, 31}, kDateStyleFull, "December 31, 2099", "31 December 2099"},
        {{1987, 1, 5}, kDateStyleFull, "January 5, 1987", "5 January 1987"},
        {{1988, 9, 30}, kDateStyleFull, "September 30, 1988", "30 September 1988"},
        {{1987, 1, 5}, kDateStyleDayMonth, "Jan 5 ", "5 Jan "},
        {{1987, 11, 25}, 3, "Nov 25", "25 Nov"},
    };
    for (bool month_first : {true, false}) {
        preferences().month_first_dates = month_first;
        for (const StyleCase& c : cases) {
            DayDate n = date_encode(c.date.year, c.date.month, c.date.day);
            EXPECT_EQ(date_text(n, c.style), month_first ? c.month_first : c.day_first)
                << c.date.year << "-" << c.date.month << "-" << c.date.day << " style " << c.style
                << (month_first ? " month first" : " day first");
        }
    }
}

TEST_F(DateText, SplitFiscalYearShowsTheYear) {
    // July 1987 to June 1988 spans two calendar years, so the year is written even for dates
    // inside the register year.
    calendar = RegisterCalendar{1988, 6};
    EXPECT_EQ(date_text(date_encode(1987, 8, 15), kDateStyleColumn), "8/15/87 ");
    EXPECT_EQ(date_text(date_encode(1988, 2, 1), kDateStyleShort), "Feb 88");
}

TEST_F(DateText, NoDateAndStandardPseudoDates) {
    EXPECT_EQ(date_text(0, kDateStyleNumeric), "    -   ");
    EXPECT_EQ(date_text(0, kDateStyleLong), "      -      ");
    EXPECT_EQ(date_text(0, kDateStyleFull), "       -      ");
    EXPECT_EQ(date_text(0, kDateStyleDayMonth), "   -  ");
    // Standard pseudo-dates give the same unpadded text in these styles, with the sign dropped.
    for (int style : {kDateStyleColumn, kDateStyleLong, kDateStyleFull, kDateStyleDayMonth})
        EXPECT_EQ(date_text(-3, style), "Std 3");
    EXPECT_EQ(date_text(-120, kDateStyleColumn), "Std 120");
}

// A damaged record may hold a day number from before the first year; it is
// written in its column and filed among the previous years.
TEST_F(DateText, DayNumbersBeforeTheFirstYear) {
    calendar = RegisterCalendar{1941, 0};
    for (DayDate n : {1, 30, 31, 61}) {
        EXPECT_EQ(date_month_slot(n), kSlotPrevious) << n;
        // The full style is left out because its length varies with the month name, so there is no
        // fixed width to compare.
        for (int style : {kDateStyleColumn, kDateStyleShort, kDateStyleNumeric, kDateStyleLong,
                          kDateStyleDayMonth})
            EXPECT_EQ(date_text(n, style).size(), date_text(date_encode(1941, 1, 1), style).size())
                << n << " style " << style;
    }
}

TEST_F(DateText, WritingADateRemembersItsMonthAndYear) {
    date_text(-3, kDateStyleLong);
    EXPECT_EQ(remembered_date().month, -1);
    date_text(date_encode(1986, 11, 2), kDateStyleNumeric);
    EXPECT_EQ(remembered_date().month, 11);
    EXPECT_EQ(remembered_date().year, 1986);
    // Writing an empty date is not neutral: it replaces the remembered November 1986 with zeros.
    date_text(0, kDateStyleNumeric);
    EXPECT_EQ(remembered_date().month, 0);
    EXPECT_EQ(remembered_date().year, 0);
}

TEST_F(DateText, DayMonthAndNumericTexts) {
    EXPECT_EQ(day_month_text(5, 1), "Jan 5");
    // The second argument is a month slot; outside the twelve months the day is dropped and only
    // the slot is named.
    EXPECT_EQ(day_month_text(5, kSlotPrevious), "Prv Yr");
    EXPECT_EQ(day_month_text(5, kSlotFuture), "Nxt Yr");
    EXPECT_EQ(day_month_text(5, kSlotStandard), "Std Yr");
    EXPECT_EQ(date_numeric_text(1987, 4, 30), "4/30/87");
    preferences().month_first_dates = false;
    EXPECT_EQ(day_month_text(5, 1), "5 Jan");
    EXPECT_EQ(date_numeric_text(1987, 4, 30), "30/4/87");
}

}  // namespace
}  // namespace velkor
