#pragma once

#include "register/xact_line.h"

namespace velkor {

// An account's earliest and latest unconfirmed dates, and the confirmed date
// of an account that confirms itself, are what validation makes of them from
// the filed transactions. Posting a line widens them; a line that leaves at
// an end (taken back, confirmed), and any line of `CASH` or of an
// auto-confirm account, whose dates follow the order of the transactions,
// leave them to be worked out again once the lines are filed.

// Called by post_line before it posts `line` with `sign` in month slot
// `slot` (its date's): notes the line's account when its dates will need
// working out again.
void note_unconfirmed_dates(int sign, const XactLine& line, int slot);

// Works the noted accounts' dates out again from the transactions filed in
// the month indexes, as validation does, and marks them changed. To be
// called when every posted line is filed.
void settle_unconfirmed_dates();

}  // namespace velkor
