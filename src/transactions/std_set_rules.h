#pragma once

#include <string>
#include <string_view>

#include "register/records.h"
#include "values/types.h"

namespace velkor {

// The recurrence of a standard set and when it is due again.

constexpr int kStdSetLineLimit = 20;

// Recurrence codes: 0 none, N > 0 every N days, and the named periods.
enum StdRecurrence : int {
    kRecurNone = 0,
    kRecurWeekly = -1,
    kRecurBiWeekly = -2,
    kRecurMonthly = -3,
    kRecurQuarterly = -4,
    kRecurSemiAnnually = -5,
    kRecurAnnually = -6,
};

// "Weekly    " and the others, 10 characters; "%d Days" (at most 366) for
// a number of days.
std::string recurrence_name(int recurrence);

// A typed recurrence: an abbreviation of one of the names, else the number
// of days its first three characters begin with (0 for none).
int parse_recurrence(std::string_view typed);

// When a set last used on `last_used` is due again.
enum class DueState { Never, Due, TooLate };
struct DueDate {
    DueState state = DueState::Never;
    DayDate date = 0;
};
DueDate std_set_due(DayDate last_used, int recurrence);

// The Due Again column: "*" and the date when today is on or after it, a
// blank and the date before; "    -    " for a set without recurrence or
// never used, "past 2099" for a due date no register can hold.
std::string due_column_text(const StdSet& set, DayDate today);

}  // namespace velkor
