#pragma once

#include <array>

#include "values/types.h"

namespace velkor {

// Where the register files a date: slot 0 (earlier years), 1 to 12 (the
// calendar month within the fiscal year), 13 (later years) or 14 (standard
// sets), under the register year and fiscal offset of register_calendar().
int date_month_slot(DayDate n);

// Position 1 to 12 of a month slot within the fiscal year, and back; the
// slots 0, 13 and 14 pass unchanged.
int slot_to_fiscal(int slot);
int fiscal_to_slot(int position);

// The slots from the earlier date's to the later date's in fiscal order;
// returns how many were written to `slots`.
using SlotList = std::array<int, kSlotCount>;
int slots_between(DayDate a, DayDate b, SlotList& slots);

}  // namespace velkor
