#pragma once

#include <string_view>

#include "values/types.h"

namespace velkor {

// Names of the fifteen month slots: "Prv", "Jan" to "Dec", "Nxt", "Std" and
// "Previous Years", "January" to "December", "Future Years", "Standard Xacts".
extern const std::string_view kMonthShortNames[kSlotCount];
extern const std::string_view kMonthLongNames[kSlotCount];

}  // namespace velkor
