#include "values/register_calendar.h"

#include "register/ledger.h"
#include "values/calendar.h"
#include "values/today.h"

namespace velkor {

namespace {

RegisterCalendarSource calendar_source = nullptr;

RegisterCalendar ledger_calendar() {
    const Ledger& open = ledger();
    if (!open.register_read) return RegisterCalendar{};
    return RegisterCalendar{open.header.fiscal_year, open.header.fiscal_offset};
}

}  // namespace

RegisterCalendarSource set_register_calendar_source(RegisterCalendarSource source) {
    RegisterCalendarSource old = calendar_source;
    calendar_source = source;
    return old;
}

RegisterCalendar register_calendar() {
    return calendar_source ? calendar_source() : ledger_calendar();
}

int register_year_or_today() {
    int year = register_calendar().year;
    return year != 0 ? year : date_decode(date_today()).year;
}

}  // namespace velkor
