#pragma once

#include <string>

#include "support/posting_register.h"  // validate_in_place, which goes with the built register

namespace velkor::testing {

// Writes at `path` a register of the year July 1990 - June 1991 that holds
// every kind of transaction: deposits and payments (with check numbers and
// comments, confirmed and not), an expense split with a transfer part and
// its counterpart, an income split, a transfer pair, a payment from CASH, a
// payee with a code-page character, one line dated before the fiscal year
// and a standard set's line. Checking's confirmed balance is 3500.00 and
// holds its confirmed deposit of 2500.00 and transfer of 500.00 (from an
// opening 1500.00). Its figures are not posted:
// validation rebuilds them. The register is closed afterwards.
void build_mixed_register(const std::string& path);

}  // namespace velkor::testing
