/*
 * Answers the register's year settings from the replacement source if one is set, else from the
 * ledger's source, else as zeros; clearing the replacement thus brings the ledger back without
 * setting it again.
 */
#include "context/register_calendar.h"

namespace velkor {

namespace {

RegisterCalendarSource calendar_source = nullptr;
RegisterCalendarSource register_source = nullptr;

}  // namespace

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

}  // namespace velkor
