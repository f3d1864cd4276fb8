#pragma once

#include "register/xact_line.h"

namespace velkor {

// Adds a line's effect to the ledger (sign +1) or takes it back (sign -1):
// the account's counts, unconfirmed sums and dates, its check numbering, and
// the month amounts of the account and the categories. The line is validated
// and repaired first; a line whose kind is 0 or negative is not posted.
// Editors take a line back before changing it and post it again after, so
// the ledger always holds the sum of what is in the register.
void post_line(int sign, XactLine& line);
// post_line for a line that read_line or validate_line has just checked,
// filed in `slot`, the month slot of its date: neither is done again.
void post_checked_line(int sign, const XactLine& line, int slot);

// Only the account's unconfirmed counts, sums and dates, as post_line changes
// them: for rebuilding them from the transactions themselves.
void post_unconfirmed(int sign, const XactLine& line);
// The same on the account given, which need not be the ledger's.
void post_unconfirmed_to(int sign, const XactLine& line, Account& account);

}  // namespace velkor
