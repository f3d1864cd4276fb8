#pragma once

#include "register/records.h"

namespace velkor {

// Shows the limits form from `n` and the three minimums until the values
// lie within their bounds, and takes them over into the ledger, allocating
// a larger ledger when a limit grows. True when the ledger's limits now hold
// the new values; false when the user quit (the limits are then as they
// were, unless an allocation had failed, which ends the program).
bool settle_limits(int n, const RegisterLimits& minimum);

// Setup's "Limits": after two questions about a backup copy, lets the user
// change the four limits and moves every region of the register to its new
// place, then rebuilds the register. The register stays loaded.
void change_limits();

}  // namespace velkor
