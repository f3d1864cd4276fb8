/*
 * Checks the rules for standard sets that recur: when a set is next due, how a typed recurrence is
 * read, and how both are shown. A recurrence is one code, either a named period or a number of
 * days. std_set_due combines it with the day of last use and returns a state with a date, and
 * due_column_text turns that into a column, comparing it with today's date.
 */
#include "transactions/std_set_rules.h"

#include <gtest/gtest.h>

#include <utility>

#include "values/calendar.h"

namespace velkor {
namespace {

DayDate on(int year, int month, int day) { return date_encode(year, month, day); }

TEST(StdSetRecurrence, DueDatesKeepToTheCalendar) {
    struct Case {
        DayDate last_used;
        int recurrence;
        DueState state;
        DayDate due;
    };
    // Periods of months keep the day number, cut to the length of the month reached: November 30
    // plus three months is February 29, 1992. A month's end is not carried on, so November 30,
    // 2099 gives December 30. Counts of days run on through the calendar: March 1 plus 45 is April
    // 15. A state other than Due comes with date 0.
    const Case cases[] = {
        {on(1991, 1, 31), kRecurMonthly, DueState::Due, on(1991, 2, 28)},
        {on(1992, 1, 31), kRecurMonthly, DueState::Due, on(1992, 2, 29)},  // leap year
        {on(1991, 11, 30), kRecurQuarterly, DueState::Due, on(1992, 2, 29)},
        {on(1991, 8, 31), kRecurSemiAnnually, DueState::Due, on(1992, 2, 29)},
        {on(1992, 2, 29), kRecurAnnually, DueState::Due, on(1993, 2, 28)},
        {on(1991, 12, 15), kRecurMonthly, DueState::Due, on(1992, 1, 15)},  // year end
        {on(1991, 12, 28), kRecurWeekly, DueState::Due, on(1992, 1, 4)},
        {on(1991, 12, 28), kRecurBiWeekly, DueState::Due, on(1992, 1, 11)},
        {on(1991, 3, 1), 45, DueState::Due, on(1991, 4, 15)},
        {on(2029, 7, 10), kRecurWeekly, DueState::Due, on(2029, 7, 17)},
        {on(2099, 11, 30), kRecurMonthly, DueState::Due, on(2099, 12, 30)},
        {on(2099, 12, 15), kRecurMonthly, DueState::TooLate, 0},  // past the last day held
        {on(2099, 12, 31), 1, DueState::TooLate, 0},
        {0, kRecurMonthly, DueState::Never, 0},
        {on(1991, 3, 1), kRecurNone, DueState::Never, 0},
    };
    for (const Case& c : cases) {
        const DueDate due = std_set_due(c.last_used, c.recurrence);
        EXPECT_EQ(due.state, c.state) << c.last_used << " " << c.recurrence;
        EXPECT_EQ(due.date, c.due) << c.last_used << " " << c.recurrence;
    }
}

TEST(StdSetRecurrence, TypedRecurrencesAndTheirNames) {
    // Names are matched by their first letters, whatever the case. Digits are read up to the first
    // other character, and zero or unknown text means no recurrence.
    const std::pair<const char*, int> typed[] = {
        {"we", kRecurWeekly},
        {"Weekly", kRecurWeekly},
        {"b", kRecurBiWeekly},
        {"mon", kRecurMonthly},
        {"q", kRecurQuarterly},
        {"semi", kRecurSemiAnnually},
        {"A", kRecurAnnually},
        {"no", kRecurNone},
        {"45", 45},
        {"1000", 100},  // only three characters count
        {"12x", 12},
        {"0", kRecurNone},
        {"xyz", kRecurNone},
    };
    for (const auto& [text, code] : typed)
        EXPECT_EQ(parse_recurrence(text), code) << text;
    EXPECT_EQ(recurrence_name(kRecurMonthly), "Monthly   ");
    EXPECT_EQ(recurrence_name(45), "45 Days   ");
    // The name shows at most 366 days, though the code passed in is larger.
    EXPECT_EQ(recurrence_name(1000), "366 Days  ");
    StdSet set;
    set.last_used = on(1991, 1, 31);
    set.recurrence = kRecurMonthly;
    EXPECT_EQ(due_column_text(set, on(1991, 2, 27)), " 2/28/91 ");
    // The asterisk appears from the due day itself; on the day before there is a blank in its
    // place. The column stays nine characters wide, also for the dash and "past 2099".
    EXPECT_EQ(due_column_text(set, on(1991, 2, 28)), "*2/28/91 ");
    set.recurrence = kRecurNone;
    EXPECT_EQ(due_column_text(set, on(1991, 2, 28)), "    -    ");
    set.last_used = on(2029, 7, 10);
    set.recurrence = kRecurWeekly;
    EXPECT_EQ(due_column_text(set, on(2029, 7, 17)), "*7/17/29 ");
    set.last_used = on(2099, 12, 15);
    set.recurrence = kRecurMonthly;
    EXPECT_EQ(due_column_text(set, on(2099, 12, 20)), "past 2099");
}

}  // namespace
}  // namespace velkor
