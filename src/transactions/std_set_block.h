#pragma once

#include <cstdint>
#include <vector>

#include "register/records.h"
#include "transactions/line_table.h"
#include "values/types.h"

namespace velkor {

// A standard set used: its transactions as a block of new lines on one
// date, which the user reviews before it is recorded or discarded.

// The set's transactions (their record numbers) as new lines dated `date`
// and posted: comments copied, automatic check numbers taken, split parts
// marked "Split ", lines of auto-confirm accounts confirmed.
LineTable std_set_block(const std::vector<std::int16_t>& records, DayDate date);

// Takes the block's postings back and gives back the check numbers it took.
void discard_std_set_block(LineTable& block);

// Files the block and marks set `number` used on `date` as one change of the
// register, so that no stop in between leaves a bill that looks still due;
// a block the register refused whole has not been used. Answers the block's
// list entries.
std::vector<std::int16_t> record_std_set_block(LineTable& block, StdSet& set, int number,
                                               DayDate date);

}  // namespace velkor
