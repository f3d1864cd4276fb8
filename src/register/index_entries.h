#pragma once

#include "register/records.h"

namespace velkor {

// Entries of a month index held in memory.

// Inserts an entry in order: before the first entry whose date is greater in
// magnitude, or equal in magnitude with a greater record number.
void index_insert(MonthIndex& index, DayDate date, int record);
// Removes the first entry of the record; false when there is none.
bool index_remove(MonthIndex& index, int record);
// Position of the first entry of the record, or -1.
int index_find(const MonthIndex& index, int record);

}  // namespace velkor
