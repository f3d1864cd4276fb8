#pragma once

#include <cstdint>
#include <string>

#include "register/records.h"

namespace velkor {

// The mark of a line that has no record in the register yet. It is no valid
// record number, so a transaction held in record 1 is a record like any other.
constexpr std::int16_t kNoRecord = 0;

// A transaction being entered or edited: the fields of its record. The
// record's own number is the line's record number, kNoRecord until the line
// is filed. The kind is negative while the line is marked for deletion.
struct XactLine : Xact {
    bool has_record() const { return number >= 1; }
};

// A line that holds nothing: an EmptyXact without a record.
XactLine empty_line();

// The category as lists show it: "MULTIPLE  " for a split header, "Xfer Into "
// and "Xfer Out  " for the two ends of a transfer, else the name of the
// category in the table of the transaction's side (blanks when there is none).
std::string shown_category_name(const Xact& xact);

}  // namespace velkor
