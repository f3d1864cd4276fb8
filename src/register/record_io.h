#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "register/ledger.h"
#include "register/records.h"

namespace velkor {

// Readers and writers of the single records of the open register, at the
// offsets the loaded limits give. Each answers true when its transfer
// succeeded. Account and category records move between the file and the
// ledger's tables.

bool read_account(int slot);
// Warns when an amount was too large for its field.
bool write_account(int slot);
bool read_category(Side side, int slot);
bool write_category(Side side, int slot);
// The records of slots first to last, which lie side by side in the file,
// in one write.
bool write_accounts(int first, int last);
bool write_categories(Side side, int first, int last);

// The fields of a transaction (the first 52 bytes of its record).
bool read_xact(int record_number, Xact& xact);
bool write_xact(int record_number, const Xact& xact);

// A whole 70-byte record as it stands, for copying.
using RecordBytes = std::array<std::uint8_t, 70>;
bool read_record_bytes(int record_number, RecordBytes& bytes);
bool write_record_bytes(int record_number, const RecordBytes& bytes);

bool read_comment(int record_number, std::string& text);
bool write_comment(int record_number, std::string_view text);

// All 17 sets at once; set number s is element s - 1.
using StdSets = std::array<StdSet, kStdSetCount>;
bool read_std_sets(StdSets& sets);
bool write_std_set(int set_number, const StdSet& set);

// The frequent-payee list of the ledger, when it is available. Reading clamps
// the count and replacement position; writing writes the list header and
// the run of entries from the lowest to the highest changed one, then clears
// their changed flags (nothing when no entry is changed).
bool read_payees();
bool write_payees();

// The sibling-program area as a new register holds it.
bool write_sibling_area();

// Every account and category slot read into the ledger with its changed
// flag cleared, the TOTAL entries named and their maps 0, and the totals
// recomputed over all twelve months.
bool read_tables();
// Every account and category slot written.
bool write_tables();

}  // namespace velkor
