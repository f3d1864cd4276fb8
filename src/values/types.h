#pragma once

#include <cstdint>

namespace velkor {

// Day number: day 0 is 30 October 1939, 0 means "no date", -N is the
// pseudo-date of the transactions of standard set N. Held wider than the 16
// bits a register stores (register/stored_day.h), so that arithmetic on the
// days up to 31 December 2099 never wraps.
using DayDate = std::int32_t;

// Signed count of cents, stored at 32 bits.
using Money = std::int32_t;

// Sums of Money values: twelve months of the largest amounts overflow 32 bits.
using MoneySum = std::int64_t;

// Month slots of a fiscal year: 0 previous years, 1 to 12 the months,
// 13 future years, 14 the standard transactions.
constexpr int kSlotPrevious = 0;
constexpr int kSlotFuture = 13;
constexpr int kSlotStandard = 14;
constexpr int kSlotCount = 15;

}  // namespace velkor
