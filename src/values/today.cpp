/*
 * Keeps the program's today as an offset in days from the system date, so it moves on with the
 * system clock. The long text is stored separately and changes only when it is remade.
 */
#include "values/today.h"

#include <algorithm>

#include "context/preferences.h"
#include "context/program_today.h"
#include "context/register_calendar.h"
#include "platform/clock.h"
#include "values/calendar.h"
#include "values/date_parse.h"
#include "values/date_text.h"

namespace velkor {

namespace {

long system_day_number() {
    CivilDate today = system_today();
    return day_number(today.year, today.month, today.day);
}

long today_day_number() { return system_day_number() + program_today().offset_days; }

}  // namespace

DayDate date_today() {
    // The minimum is taken in long, before narrowing to DayDate.
    return static_cast<DayDate>(std::min<long>(today_day_number(), kLastStorableDay));
}

bool today_beyond_storable_days() { return today_day_number() > kLastStorableDay; }

void make_today_date_text() { program_today().long_text = date_text(date_today(), kDateStyleLong); }

const std::string& today_date_text() { return program_today().long_text; }

void set_program_today(DayDate date) {
    // Setting tomorrow's date stores 1. The offset must be set before the text is remade, as
    // date_today reads it.
    program_today().offset_days = date - system_day_number();
    make_today_date_text();
}

void use_system_today() {
    program_today().offset_days = 0;
    make_today_date_text();
}

int register_year_or_today() {
    int year = register_calendar().year;
    // Year 0 stands for no register loaded.
    return year != 0 ? year : date_decode(date_today()).year;
}

bool apply_new_system_date(std::string_view typed) {
    DateParse parsed = date_parse(typed);
    // A failed parse leaves the offset and the text as they were.
    if (!parsed.ok) return false;
    set_program_today(parsed.date);
    return true;
}

std::string_view new_system_date_help() {
    return preferences().month_first_dates ? "Date in the format Jan 8 1989 or 1/8/89."
                                           : "Date in the format 8 Jan 1989 or 8.1.89.";
}

}  // namespace velkor
