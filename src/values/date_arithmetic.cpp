/*
 * Adds days or months to dates and builds dates from calendar parts; every result passes through
 * date_from_day_number, the one place that sets out.
 */
#include "values/date_arithmetic.h"

#include "values/calendar.h"

namespace velkor {

namespace {

// Moves a month outside 1 to 12 into its year.
void normalise_month(int& year, int& month) {
    int zero_based = month - 1;
    // Subtracting 11 makes the division round down below zero: month 0 gives a carry of -1 and
    // becomes December of the year before.
    int carry = zero_based >= 0 ? zero_based / 12 : (zero_based - 11) / 12;
    year += carry;
    month = zero_based - carry * 12 + 1;
}

bool is_calendar_date(DayDate date) { return date >= 1; }

}  // namespace

bool date_from_day_number(long n, DayDate& out) {
    if (n < 1 || n > kLastStorableDay) return false;
    out = static_cast<DayDate>(n);
    return true;
}

bool date_from_calendar(int year, int month, int day, DayDate& out) {
    normalise_month(year, month);
    return date_from_day_number(day_number(year, month, day), out);
}

bool date_add_days(DayDate date, long days, DayDate& out) {
    if (!is_calendar_date(date)) return false;
    return date_from_day_number(static_cast<long>(date) + days, out);
}

bool date_add_months(DayDate date, int months, DayDate& out) {
    if (!is_calendar_date(date)) return false;
    CivilDate d = date_decode(date);
    int year = d.year;
    int month = d.month + months;
    normalise_month(year, month);
    int day = d.day;
    // Needs the month already normalised. Without this step 31 January 2000 plus one month would
    // be 31 February, which lands on 2 March instead of 29 February.
    clamp_day_to_month(year, month, day);
    return date_from_calendar(year, month, day, out);
}

}  // namespace velkor
