/*
 * Converts between calendar dates and day numbers, and works out month lengths and weekdays. Month
 * lengths are found by encoding a day and decoding its successors, so date_encode and date_decode
 * must stay matched.
 */
#include "values/calendar.h"

namespace velkor {

namespace {

// The inverse of day_number truncates the same way.
long truncated(double value) { return static_cast<long>(value); }

}  // namespace

const std::string_view kWeekdayShortNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::string_view kWeekdayStems[7] = {"Sun", "Mon", "Tues", "Wednes", "Thurs", "Fri", "Satur"};

DayDate date_encode(int year, int month, int day) {
    return static_cast<DayDate>(day_number(year, month, day));
}

CivilDate date_decode(DayDate n) {
    if (n < 0) return CivilDate{0, kSlotStandard, -n};
    if (n == 0) return CivilDate{0, kSlotPrevious, 0};
    // Years run from March here, so January and February appear as m = 14 and 15. For n = 429, y
    // is 0, m is 14 and the day is 429 - 428 = 1, which gives 1 January 1941.
    int y = static_cast<int>(truncated((n - 122.1) / 365.25));
    int t = static_cast<int>(truncated(y * 365.25));
    int m = static_cast<int>(truncated((n - t) / 30.6001));
    int day = n - t - static_cast<int>(truncated(m * 30.6001));
    int month = m < 14 ? m - 1 : m - 13;
    // Day numbers below 31 (late 1939: never typed, but a damaged record may
    // hold one) come out as month -1; they go with the previous years.
    if (month < kSlotPrevious) month = kSlotPrevious;
    int year = month > 2 ? y + 1940 : y + 1941;
    return CivilDate{year, month, day};
}

int month_last_day(int year, int month) {
    DayDate n = date_encode(year, month, 28);
    int last = 28;
    // Tries each later day until the decoded month changes: 29 February 1943 decodes as 1 March,
    // so 28 stays.
    for (int day = 29; day < 32; ++day) {
        if (date_decode(static_cast<DayDate>(n + day - 28)).month != month) break;
        last = day;
    }
    return last;
}

int day_of_week(int year, int month, int day) {
    int y = year - 1900;
    int c = 19;
    // March counts as month 1 and January as month 11 of the year before. For 1 January 2000 the
    // sum is 1 + 28 + 99 + 24 + 4 - 38 = 118, remainder 6, a Saturday.
    if (month <= 2) {
        month += 10;
        --y;
    } else {
        month -= 2;
    }
    if (y == -1) {
        c = 18;
        y = 99;
    }
    long sum = day + truncated(2.6 * month - 0.19) + y + truncated(y / 4.0 + 0.1) +
               truncated(c / 4.0 + 0.1) - 2 * c;
    int weekday = static_cast<int>(sum % 7);
    return weekday < 0 ? 0 : weekday;
}

bool clamp_day_to_month(int year, int month, int& day) {
    int last = month_last_day(year, month);
    if (day <= last) return false;
    day = last;
    return true;
}

}  // namespace velkor
