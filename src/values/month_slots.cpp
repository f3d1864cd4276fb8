/*
 * Maps dates to register slots and slots to positions in the fiscal year, reading the register
 * year and fiscal offset afresh on each call. slots_between joins the two: it counts in fiscal
 * positions, then converts each back to a slot.
 */
#include "values/month_slots.h"

#include <algorithm>

#include "values/calendar.h"
#include "values/register_calendar.h"

namespace velkor {

namespace {

bool is_month_slot(int slot) { return slot >= 1 && slot <= 12; }

}  // namespace

int date_month_slot(DayDate n) {
    CivilDate d = date_decode(n);
    // Tested before the years are compared, because a pseudo-date has year 0 and would otherwise
    // count as an earlier year, as "no date" does.
    if (d.month == kSlotStandard) return kSlotStandard;
    RegisterCalendar calendar = register_calendar();
    int offset = calendar.fiscal_offset;
    // Months after the offset belong to the calendar year before the
    // register year.
    int year_needed = offset > 0 && d.month > offset ? calendar.year - 1 : calendar.year;
    if (d.year == year_needed) return d.month;
    return d.year < year_needed ? kSlotPrevious : kSlotFuture;
}

int slot_to_fiscal(int slot) {
    if (!is_month_slot(slot)) return slot;
    int offset = register_calendar().fiscal_offset;
    // With offset 9, October (10) becomes position 1 and September (9) becomes 12.
    return slot > offset ? slot - offset : slot - offset + 12;
}

int fiscal_to_slot(int position) {
    if (!is_month_slot(position)) return position;
    int offset = register_calendar().fiscal_offset;
    return position <= 12 - offset ? position + offset : position + offset - 12;
}

int slots_between(DayDate a, DayDate b, SlotList& slots) {
    int first = slot_to_fiscal(date_month_slot(std::min(a, b)));
    int last = slot_to_fiscal(date_month_slot(std::max(a, b)));
    int count = last - first + 1;
    // With offset 9, November to February of one fiscal year covers positions 2 to 5 and yields
    // slots 11, 12, 1, 2.
    for (int i = 0; i < count; ++i)
        slots[static_cast<size_t>(i)] = fiscal_to_slot(first + i);
    return count;
}

}  // namespace velkor
