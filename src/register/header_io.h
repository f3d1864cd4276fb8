#pragma once

#include <cstdint>

#include "platform/file.h"
#include "register/records.h"

namespace velkor {

enum class HeaderCheck {
    Accepted,         // the header is now the ledger's
    NeedsConversion,  // a file of the previous format; the program must end
    Incompatible,     // an unknown version; the program must end
    Damaged,          // values outside their bounds; the file must not be used
};

// Reads the header of the open register file into the ledger after testing
// its version and its bounds. Anything but Accepted has been reported and
// leaves the ledger's header as it was.
HeaderCheck read_header();
// Tests a decoded header; reports and answers as read_header.
HeaderCheck check_header(const RegisterHeader& header);

// How much of a register file is worth reading: its length, but no further
// than a register with the header the file holds can reach (a sparse giant
// or bytes appended are never read). -1 when the length cannot be told.
std::int64_t readable_length(const File& file);

// Writes the ledger's header (100 bytes at 0).
bool write_header();

// The number for a new transaction or comment record, counted in the header
// (which is marked changed); 0 when the register already holds the most
// records its 16-bit count can number (reported).
int add_record();
// How many more records add_record can hand out.
int records_left();
// The error shown when the register cannot number another record.
void report_register_full();

}  // namespace velkor
