#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "values/calendar.h"
#include "values/today.h"

namespace velkor::testing {

// The days the tests of the real program pin as its today (VELKOR_TODAY, which
// the test build honours), one for each year of the registers they open. With
// VELKOR_TEST_DAYS=second in the environment every test gets a second day, in
// another year and month: the suite runs the end-to-end tests once more that way
// (the SecondDay. tests), so that a test that leans on one particular today fails
// on the day it is written.
inline bool second_pinned_days() {
    const char* set = std::getenv("VELKOR_TEST_DAYS");
    return set != nullptr && std::string_view(set) == "second";
}

// Inside January - June 1991, which both the household year (July 1990 - June
// 1991) and the calendar year 1991 of the registers the tests build hold; the
// second day lies after both.
inline std::string day_in_1991_registers() {
    return second_pinned_days() ? "1993-10-20" : "1991-03-15";
}

// Inside the calendar year 2026 of the 2026 register; the second day lies in
// the year before it.
inline std::string day_in_2026_registers() {
    return second_pinned_days() ? "2025-08-22" : "2026-03-15";
}

// Inside July 2029 - June 2030, the first fiscal year past the last day a
// signed 16-bit day could hold (16 July 2029), and after that day; the
// second day in the month before. The accounts of a register made on either
// day are confirmed on it, before the days its tests type.
inline std::string day_in_2030_registers() {
    return second_pinned_days() ? "2029-07-18" : "2029-08-14";
}

// For runs that start without a register.
inline std::string day_without_register() { return day_in_2026_registers(); }

// The day after the last day a register can hold, as a pinned day: for the
// tests of what start-up does with such a today.
inline std::string day_after_last_storable() {
    const CivilDate last = date_decode(kLastStorableDay);
    CivilDate next{last.year, last.month, last.day + 1};
    if (next.day > month_last_day(next.year, next.month)) {
        next.day = 1;
        if (++next.month > 12) {
            next.month = 1;
            ++next.year;
        }
    }
    char text[40];  // room for any int, so the format is never cut short
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", next.year, next.month, next.day);
    return text;
}

// The environment entry that pins `day` as the program's today.
inline std::string today_setting(const std::string& day) { return "VELKOR_TODAY=" + day; }

// Pins the program's today for an in-process test while it lives.
class TodayPinned {
  public:
    explicit TodayPinned(TodaySource source) : old_(set_today_source(source)) {}
    ~TodayPinned() { set_today_source(old_); }
    TodayPinned(const TodayPinned&) = delete;
    TodayPinned& operator=(const TodayPinned&) = delete;

  private:
    TodaySource old_;
};

}  // namespace velkor::testing
