#pragma once

namespace velkor {

// The year settings of the open register that dates depend on: the register
// year (the calendar year in which the fiscal year ends; 0 when no register
// is loaded) and the fiscal offset (the first month of the fiscal year less
// one, 0 to 11; 0 for a calendar fiscal year).
struct RegisterCalendar {
    int year = 0;
    int fiscal_offset = 0;
};

// The settings of the register in the ledger (year 0 and offset 0 while none
// has been read). Tests may put another source in its place; nullptr
// restores the ledger. Returns the source it replaces.
using RegisterCalendarSource = RegisterCalendar (*)();
RegisterCalendarSource set_register_calendar_source(RegisterCalendarSource source);

// The register core gives the settings of the register in use while one is;
// without it the year is 0 and the offset 0.
void set_ledger_calendar_source(RegisterCalendarSource source);

RegisterCalendar register_calendar();

}  // namespace velkor
