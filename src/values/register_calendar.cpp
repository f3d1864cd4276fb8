/*
 * Answers with the register's year settings through two function pointers: the replacement source
 * is asked first, then the ledger's, and with neither set the year and offset are both 0.
 */
#include "values/register_calendar.h"

#include "values/calendar.h"
#include "values/today.h"

namespace velkor {

namespace {

RegisterCalendarSource calendar_source = nullptr;
RegisterCalendarSource register_source = nullptr;

}  // namespace

// Handing the returned pointer back later puts the earlier source in force again.
RegisterCalendarSource set_register_calendar_source(RegisterCalendarSource source) {
    RegisterCalendarSource old = calendar_source;
    calendar_source = source;
    return old;
}

void set_ledger_calendar_source(RegisterCalendarSource source) { register_source = source; }

RegisterCalendar register_calendar() {
    if (calendar_source) return calendar_source();
    return register_source ? register_source() : RegisterCalendar{};
}

int register_year_or_today() {
    int year = register_calendar().year;
    return year != 0 ? year : date_decode(date_today()).year;
}

}  // namespace velkor
