#pragma once

#include <span>

#include "register/xact_line.h"

namespace velkor {

// Files lines first to last of `lines` behind a busy notice and saves the
// changed ledger records. Nothing happens when last < first or last < 0.
// Answers the number of lines refused for want of room in their month.
int record_lines(std::span<XactLine> lines, int first, int last);

}  // namespace velkor
