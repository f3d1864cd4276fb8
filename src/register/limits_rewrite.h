#pragma once

#include <cstdint>

#include "register/records.h"

namespace velkor {

// Rewrites the open register for the new limits its ledger's header holds
// (the ledger allocated for them): the old tables are read back from their
// old places under `old_limits`, then, when any limit changed, the tables
// are resized, the records moved from the record area at `old_record_area`
// and the month indexes from under the old month capacity, the tables
// written anew and the register rebuilt by validation. It is made in a copy
// that replaces VELKOR.REG when complete; a failed transfer stops it, leaves
// the file as it was and reads the ledger back.
void rewrite_for_limits(const RegisterLimits& old_limits, std::int32_t old_record_area);

}  // namespace velkor
