#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace velkor::testing {

// The days the tests of the real program pin as its today (VELKOR_TODAY, which
// the test build honours), one for each year of the registers they open. With
// VELKOR_TEST_DAYS=second in the environment every test gets a second day, in
// another year and month: scripts/test runs the tests that type or show dates
// once more that way, so that a test that leans on one particular today fails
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

// For runs that start without a register.
inline std::string day_without_register() { return day_in_2026_registers(); }

// The environment entry that pins `day` as the program's today.
inline std::string today_setting(const std::string& day) { return "VELKOR_TODAY=" + day; }

}  // namespace velkor::testing
