#pragma once

#include "register/records.h"

namespace velkor {

// Settling new limits for the open register against what it holds.

// The largest count of any month slot, the standard one included.
int largest_month_count();

// The lowest limits the register allows: `month_minimum` transactions a
// month and, for each table, its slots in use or its highest defined slot.
RegisterLimits lowest_limits(int month_minimum);

// True when any of `wanted` exceeds `current`.
bool limits_grow(const RegisterLimits& wanted, const RegisterLimits& current);

// Each value raised to its minimum or lowered to its highest; true when any
// changed.
bool clamp_limits(RegisterLimits& limits, const RegisterLimits& minimum);

// Takes `wanted` into the ledger's header, allocating a larger ledger (the
// larger of `wanted` and `at_start` in each limit) when a limit grows beyond
// the current ones. False when that allocation failed: the header's limits
// are then all zero.
bool take_limits(const RegisterLimits& wanted, const RegisterLimits& at_start);

}  // namespace velkor
