#pragma once

#include "register/records.h"

namespace velkor {

// Removes the entries of month slot `slot`'s index that refer to no record of
// the record area. When any were removed, warns and, unless the register is
// read-only, writes the index back at the place the limits give. Answers the
// number removed. Every read of a month index runs it.
int purge_month_index(const RegisterLimits& limits, int slot, MonthIndex& index);

}  // namespace velkor
