#pragma once

#include "register/records.h"

namespace velkor {

// Reading and writing the month index of a slot (0 to 14) of the open
// register, at the places the limits give.

// Reads the index, clamps its count to the slot's capacity and removes every
// entry whose record number lies outside 1 to the record count, with a
// warning and, when writable, writing the index back. Answers the number of
// entries removed, or -1 when the read failed. The index's arrays grow to the
// capacity when smaller.
int read_month_index(const RegisterLimits& limits, int slot, MonthIndex& index);
int read_month_index(int slot, MonthIndex& index);

// Sorts the entries, clamps the count to the capacity, warns when the slot
// is nearly full and writes the index. True when it was written.
bool write_month_index(const RegisterLimits& limits, int slot, MonthIndex& index);
bool write_month_index(int slot, MonthIndex& index);

// Months 0 to 13 by date ascending, the standard slot by set number
// ascending; equal dates keep their order.
void sort_month_index(int slot, MonthIndex& index);

// Removes entries whose record number is below 1 or above the record count;
// answers how many.
int remove_bad_references(MonthIndex& index, int record_count);

}  // namespace velkor
