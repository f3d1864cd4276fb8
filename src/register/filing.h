#pragma once

#include <span>
#include <vector>

#include "xacts/xact_line.h"

namespace velkor {

// Files lines into the month index of their date and writes their records.
// A line without a record gets a new record number; a line already filed in
// that month has its entry's date brought up to date. Lines marked for
// deletion are left alone. A line that does not fit into its month is refused
// with an error: it gets no record number, nothing of it is written, and its
// posting is taken back (a line that has a record is read back from it and
// posted as the register holds it). Answers, per line, whether it was refused.
std::vector<bool> file_lines(std::span<XactLine* const> lines);

// Called with every line filed outside the standard transactions, to keep the
// frequent-payee list. Answers the hook it replaces.
using FrequentPayeeHook = void (*)(const XactLine& line);
FrequentPayeeHook set_frequent_payee_hook(FrequentPayeeHook hook);

}  // namespace velkor
