#pragma once

#include <string>
#include <string_view>

#include "values/calendar.h"
#include "values/types.h"

namespace velkor {

// The program's own today: the system's local date moved by the offset that
// "change system Date" sets. The machine's clock is never changed. A today
// after the last storable day (kLastStorableDay) is held at that day.
DayDate date_today();

// True when the program's today lies after the last storable day; what to
// tell the user then.
bool today_beyond_storable_days();
constexpr std::string_view kTodayBeyondStorableMessage =
    "Today is after Dec 31, 2099: dates after that day cannot be held by a register.";

// Today's date in the long style ('Jan 5, 1987'), made at start-up and remade
// when the program's today changes; headings of print-outs show it.
void make_today_date_text();
const std::string& today_date_text();

// The register year, or today's year when no register is loaded: typed
// two-digit and missing years are read against it.
int register_year_or_today();

// Makes `date` the program's today for the rest of the run.
void set_program_today(DayDate date);
// Makes the system's date the program's today again, as at start-up.
void use_system_today();

// What "change system Date" applies: parses the typed date (reporting a
// mistake itself) and, when it is good, makes it the program's today. Returns
// false on a parse error.
bool apply_new_system_date(std::string_view typed);

// The prompt and the help line of the date field that asks for the new date.
constexpr std::string_view kNewSystemDatePrompt = " New System Date: ";
constexpr int kNewSystemDateWidth = 20;
std::string_view new_system_date_help();

}  // namespace velkor
