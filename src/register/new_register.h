#pragma once

#include "register/ledger.h"
#include "register/records.h"

namespace velkor {

// The record held at user position `position` made blank: zero amounts and
// counts, no name, not defined, changed, today as its unconfirmed and
// confirmed dates. The slot's reverse map becomes the position.
void blank_account(int position);
// The same for a category: cash flow set, blank name, tax code and reserved
// text.
void blank_category(Side side, int position);

// All 17 standard sets written blank. True when every write succeeded.
bool write_blank_std_sets();

// Lays out a new, empty register in the open register file, which must
// already have its size: the ledger is allocated at the limits with every
// position in use, every slot blank in slot order, the reserved account and
// categories in place, the year and fiscal offset set, and the header, the
// empty month indexes, the blank standard sets, the sibling-program area,
// the empty frequent-payee list and every account and category written.
// False when the ledger could not be allocated (reported).
bool lay_out_new_register(const RegisterLimits& limits, int year, int fiscal_offset);

}  // namespace velkor
