#include "values/month_slots.h"

#include <algorithm>
#include <array>

#include "context/register_calendar.h"
#include "values/calendar.h"

namespace velkor {

namespace {

bool is_month_slot(int slot) { return slot >= 1 && slot <= 12; }

// Months after the offset belong to the calendar year before the register
// year.
int fiscal_first_year(const RegisterCalendar& calendar) {
    return calendar.fiscal_offset > 0 ? calendar.year - 1 : calendar.year;
}

// The first day of each month of the fiscal year in fiscal order, and the
// day after its last, for one register calendar: a date is filed by where
// it falls among them. Day numbers rise with the calendar date, so this
// files every date as decoding it would, without the decoding.
struct FiscalMonthStarts {
    RegisterCalendar calendar{-1, -1};
    std::array<DayDate, 13> starts{};
    std::array<int, 12> slots{};  // the month slot of each fiscal month
};

const FiscalMonthStarts& month_starts(const RegisterCalendar& calendar) {
    static FiscalMonthStarts cached;
    if (cached.calendar.year == calendar.year &&
        cached.calendar.fiscal_offset == calendar.fiscal_offset)
        return cached;
    cached.calendar = calendar;
    const int offset = calendar.fiscal_offset;
    const int first_year = fiscal_first_year(calendar);
    for (int position = 0; position <= 12; ++position) {
        const int month = (offset + position) % 12 + 1;
        cached.starts[position] = date_encode(first_year + (offset + position) / 12, month, 1);
        if (position < 12) cached.slots[position] = month;
    }
    return cached;
}

// Registers whose fiscal year starts after the first typed year: early in
// that year, small day numbers decode into 1941 too, out of their order.
bool has_ordered_days(const RegisterCalendar& calendar) {
    return fiscal_first_year(calendar) > kFirstYear && calendar.year <= kLastYear;
}

int decoded_month_slot(DayDate n, const RegisterCalendar& calendar) {
    const CivilDate d = date_decode(n);
    if (d.month == kSlotStandard) return kSlotStandard;
    const int year_needed =
        d.month > calendar.fiscal_offset ? fiscal_first_year(calendar) : calendar.year;
    if (d.year == year_needed) return d.month;
    return d.year < year_needed ? kSlotPrevious : kSlotFuture;
}

}  // namespace

int date_month_slot(DayDate n) {
    const RegisterCalendar calendar = register_calendar();
    if (!has_ordered_days(calendar)) return decoded_month_slot(n, calendar);
    if (n < 0) return kSlotStandard;
    const FiscalMonthStarts& months = month_starts(calendar);
    if (n < months.starts[0]) return kSlotPrevious;
    if (n >= months.starts[12]) return kSlotFuture;
    const auto after = std::upper_bound(months.starts.begin(), months.starts.end(), n);
    return months.slots[static_cast<std::size_t>(after - months.starts.begin() - 1)];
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
