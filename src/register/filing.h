#pragma once

#include <span>
#include <vector>

#include "register/xact_line.h"

namespace velkor {

// Files lines into the month index of their date and writes their records.
// A line without a record gets a new record number; a line already filed in
// that month has its entry's date brought up to date. Lines marked for
// deletion are left alone.
//
// A split header with the parts that follow it, and a transfer with the
// counterpart that follows it, are filed together or not at all. When a
// month has no room for a line of a group, or the register no record number
// left for it, the whole group is refused before anything is filed (one error
// names the line that does not fit): its lines get no record number, nothing
// of them is written, and their posting is taken back; a line that has a
// record is read back from it and posted as the register holds it, so it
// stays in its old month's index as before. Callers leave refused lines alone:
// they neither un-post them again nor remove their old index entries.
// Every line filed outside the standard transactions counts in the
// frequent-payee list, unless `payees` is Skip (validation counts every
// transaction itself). Answers, per line, whether it was refused.
enum class PayeeCounting { Count, Skip };
std::vector<bool> file_lines(std::span<XactLine* const> lines,
                             PayeeCounting payees = PayeeCounting::Count);

}  // namespace velkor
