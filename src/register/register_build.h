#pragma once

#include <string>

#include "register/records.h"

namespace velkor {

class WholesaleChange;

// Making a new, empty register file and loading it.

// The limits a new register starts with: those of the register loaded or
// last read in this run, or the first ones.
RegisterLimits new_register_limits();

// Closes the loaded register before a new one replaces it: no register is
// loaded afterwards. A failure to close has been warned about; the new
// register is made all the same.
void close_for_new_register();

// The new version of VELKOR.REG at `location`, begun through
// `change.replacement()` and already sized, becomes the register file and
// the register is open. Repeated write failures keep it read-only.
void adopt_new_register_file(const std::string& location, WholesaleChange& change);

// Lays out the new register (its register year `year`, its first month
// `fiscal_offset` months after January) and rebuilds it; it takes the place
// of any old VELKOR.REG only when complete. Without memory for the ledger,
// or after a failed transfer, the new file is removed and no register is
// loaded.
void build_new_register(const RegisterLimits& limits, int year, int fiscal_offset,
                        WholesaleChange& change);

}  // namespace velkor
