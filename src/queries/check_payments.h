#pragma once

#include "register/records.h"

namespace velkor {

// Whether a transaction is one to print a check for: its account is defined
// and has a check format, its amount is above 0 and it is not a deposit, a
// part of a split, a transfer's receiving side or a split transfer.
bool check_qualifies(const Xact& xact);

}  // namespace velkor
