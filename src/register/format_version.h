#pragma once

#include <span>

#include "register/records.h"
#include "values/types.h"

namespace velkor {

// The version a header is written with: kLateDaysFormatVersion once the file
// holds a day past the last one that versions writing kFormatVersion read as
// a date, or when its fiscal year reaches past that day; kFormatVersion
// otherwise.
bool fiscal_year_past_signed_days(const RegisterHeader& header);
std::int16_t written_format_version(const RegisterHeader& header);

// Called before a record holding `days` is written to the open register: the
// first such day past the signed range moves the ledger's header to
// kLateDaysFormatVersion and writes it at once, so that an older version
// never reads the record's day as a pseudo-date. False when that header
// write failed.
bool prepare_for_days(std::span<const DayDate> days);

}  // namespace velkor
