#pragma once

#include <cstdint>
#include <vector>

#include "transactions/entry_batch.h"

namespace velkor {

// The entry window: the register editor in Enter mode with the entry step
// machine on its entry line, the paste lists and buttons above it. Leaving
// the entry line switches the list to Edit mode (" Edit  Transactions ");
// Esc there writes back, drops the lines marked for deletion and returns to
// the entry line.

struct EnteredBatch {
    EntryEnd end = EntryEnd::Quit;
    std::vector<std::int16_t> list;  // the batch's lines as filed
};

// Runs one batch whose list starts with `carried` (lines 1 on, already in
// the register); the batch's line must be the first line after them. When
// the window closes the lines are written back and the register saved.
EnteredBatch run_entry_window(EntryBatch& batch, const std::vector<std::int16_t>& carried);

}  // namespace velkor
