#pragma once

#include "values/types.h"

namespace velkor {

// Date arithmetic that stays within the days a register holds: a result past
// 31 December 2099 (or before its first day) would be no calendar date, "no
// date" or a standard-set pseudo-date, so these refuse it instead. Each
// returns true and sets `out` when the result is a storable calendar date,
// else leaves `out` alone and returns false.

bool date_from_day_number(long n, DayDate& out);
// Months outside 1 to 12 carry into the year (month 13 is January of the next).
bool date_from_calendar(int year, int month, int day, DayDate& out);
bool date_add_days(DayDate date, long days, DayDate& out);
// Steps whole calendar months, lowering the day to the last day of the target
// month when needed (31 January plus one month is 28 or 29 February).
bool date_add_months(DayDate date, int months, DayDate& out);

}  // namespace velkor
