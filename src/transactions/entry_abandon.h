#pragma once

#include "transactions/entry_batch.h"
#include "transactions/line_table.h"

namespace velkor {

// The entry in progress given up, as backing out of it step by step would
// leave it: the line being entered, and the transaction it leaves unwhole (a
// transfer without its counterpart, a split whose parts do not add up to its
// amount), are taken back with their postings and marked deleted, so that a
// write-back files only complete transactions. An automatic check number
// they took is given back.
void abandon_entry(LineTable& table, EntryBatch& batch);

}  // namespace velkor
