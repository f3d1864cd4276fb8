#pragma once

#include "register/byte_fields.h"
#include "register/records.h"

namespace velkor {

// Field-by-field encoding of every record of the register file. Each decoder
// takes the bytes a reader transfers (see layout.h for the sizes); each
// encoder fills the whole written size, zeros where nothing is stored.
// Encoders of records with 64-bit sums answer false when a sum did not fit
// its 32-bit field; the nearest value that fits was stored instead.

// The header's first 56 bytes. The stored year is negative when the fiscal
// year does not start in January; the offset at 34 only counts then.
RegisterHeader decode_header(ConstBytes bytes);
void encode_header(const RegisterHeader& header, Bytes bytes);

Account decode_account(ConstBytes bytes);
bool encode_account(const Account& account, Bytes bytes);

Category decode_category(ConstBytes bytes);
// The annual actual (the sum of actual months 1 to 12) is computed here.
bool encode_category(const Category& category, Bytes bytes);

Xact decode_xact(ConstBytes bytes);
// decode_xact into a transaction already held.
void decode_xact_into(ConstBytes bytes, Xact& xact);
void encode_xact(const Xact& xact, Bytes bytes);

std::string decode_comment(ConstBytes bytes);
void encode_comment(std::string_view text, Bytes bytes);

StdSet decode_std_set(ConstBytes bytes);
void encode_std_set(const StdSet& set, Bytes bytes);

FrequentPayee decode_payee(ConstBytes bytes);
void encode_payee(const FrequentPayee& payee, Bytes bytes);

// A sibling-program entry as a new file holds it.
void encode_blank_sibling_entry(Bytes bytes);

// A month index as two pieces: the count and record numbers, then the dates.
// The decoder clamps the count to 0 .. capacity. All `capacity` entries are
// carried both ways, those past the count as they stand. The index's arrays
// must hold at least `capacity` entries.
void decode_month_index(ConstBytes numbers, ConstBytes dates, int capacity, MonthIndex& index);
void encode_month_index(const MonthIndex& index, int capacity, Bytes numbers, Bytes dates);

}  // namespace velkor
