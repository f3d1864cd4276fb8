#pragma once

#include <span>
#include <vector>

#include "register/filing.h"
#include "register/xact_line.h"

namespace velkor {

// Files lines first to last of `lines` behind a busy notice and saves the
// changed ledger records. Nothing happens when last < first or last < 0.
// Answers the number of lines refused for want of room in their month.
int record_lines(std::span<XactLine> lines, int first, int last);

// Files lines gathered from anywhere behind one busy notice and saves once;
// answers, line by line, whether it was refused for want of room. `payees`
// as for file_lines.
std::vector<bool> record_each(std::span<XactLine* const> lines,
                              PayeeCounting payees = PayeeCounting::Count);

}  // namespace velkor
