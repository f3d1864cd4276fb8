#pragma once

#include <string_view>

#include "platform/clock.h"
#include "values/types.h"

namespace velkor {

// Day number of a calendar date (month 1 to 12). The arguments are not
// checked: 30 February lands on a day of March. The count is defined by
// truncating double-precision products toward zero; the stored register
// dates depend on exactly this arithmetic, which is the Gregorian calendar
// from 1941 up to 28 February 2100.
constexpr long day_number(int year, int month, int day) {
    int y = year - 1940;
    if (y < 0) y = 0;
    if (month <= 2) --y;
    int m = month <= 2 ? month + 13 : month + 1;
    return static_cast<long>(y * 365.25) + static_cast<long>(m * 30.6001) + day;
}

// Typed years lie from 1941 to 2099; 31 December 2099, the last day before
// the calendar arithmetic stops being exact, is the last day a register holds
// (date_arithmetic.h refuses results beyond it).
constexpr int kFirstYear = 1941;
constexpr int kLastYear = 2099;
constexpr DayDate kLastStorableDay = static_cast<DayDate>(day_number(kLastYear, 12, 31));

// day_number as a DayDate.
DayDate date_encode(int year, int month, int day);

// Calendar date of a day number. The month field holds the month slot: 0 for
// "no date" (year, slot and day 0), 14 for the pseudo-date -N of standard set N
// (year 0, day N).
CivilDate date_decode(DayDate n);

// Last day of the month, 28 to 31.
int month_last_day(int year, int month);

// Weekday 0 (Sunday) to 6 (Saturday).
int day_of_week(int year, int month, int day);

// Lowers `day` to the month's last day when it lies beyond it; true when it did.
bool clamp_day_to_month(int year, int month, int& day);

// Short weekday names ("Sun") and the stems to which screens append "day"
// ("Wednes"), indexed by day_of_week.
extern const std::string_view kWeekdayShortNames[7];
extern const std::string_view kWeekdayStems[7];

}  // namespace velkor
