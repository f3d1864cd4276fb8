#pragma once

#include "register/byte_fields.h"
#include "values/types.h"

namespace velkor {

// A date field of the register file holds 16 bits. Read unsigned, 1 to
// 65,518 is a day number and 0 "no date"; the top seventeen patterns (-1 to
// -17 read signed) are the pseudo-dates of the standard sets. Every date
// field is read and written through these two.
DayDate get_day(ConstBytes bytes, int offset);
void put_day(Bytes bytes, int offset, DayDate date);

constexpr DayDate kHighestStoredDay = 65518;

// The last day that versions writing format 401 read as a date (16 July
// 2029): they took the field as signed. A register holding a later day is
// marked with kLateDaysFormatVersion so that they refuse it.
constexpr DayDate kLastSignedStoredDay = 32767;
constexpr bool is_past_signed_days(DayDate date) { return date > kLastSignedStoredDay; }

}  // namespace velkor
