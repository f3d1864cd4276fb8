#pragma once

#include <string_view>

#include "platform/clock.h"
#include "values/types.h"

namespace velkor {

// Typed years lie from 1941 to 2028; 31 December 2028 is the last day a
// DayDate stores without wrapping.
constexpr int kFirstYear = 1941;
constexpr int kLastYear = 2028;
constexpr DayDate kLastDayDate = 32570;

// Day number of a calendar date (month 1 to 12). The arguments are not
// checked: 30 February lands on a day of March. day_number keeps the full
// width; date_encode narrows it to a DayDate, which only holds the years 1941
// to 2028 (date_arithmetic.h refuses results beyond them).
long day_number(int year, int month, int day);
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
