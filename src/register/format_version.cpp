/*
 * Chooses the register's format version by whether its days pass the signed range, and raises it
 * before such a day is stored.
 */
#include "register/format_version.h"

#include <algorithm>

#include "register/header_io.h"
#include "register/ledger.h"
#include "register/stored_day.h"
#include "values/calendar.h"

namespace velkor {

bool fiscal_year_past_signed_days(const RegisterHeader& header) {
    // The fiscal year ends on the day before the first of month offset + 1.
    const int next_year = header.fiscal_offset == 0 ? header.fiscal_year + 1 : header.fiscal_year;
    // With offset 3 and fiscal year 2080 this is 31 March 2080; with offset 0 it is 31 December of
    // the fiscal year itself.
    const long last_day = day_number(next_year, header.fiscal_offset + 1, 1) - 1;
    return is_past_signed_days(static_cast<DayDate>(last_day));
}

std::int16_t written_format_version(const RegisterHeader& header) {
    // A version once raised is kept, even when the fiscal year ends within the range.
    const bool late =
        header.format_version >= kLateDaysFormatVersion || fiscal_year_past_signed_days(header);
    return late ? kLateDaysFormatVersion : kFormatVersion;
}

bool prepare_for_days(std::span<const DayDate> days) {
    RegisterHeader& header = ledger().header;
    if (header.format_version >= kLateDaysFormatVersion) return true;
    if (std::none_of(days.begin(), days.end(), is_past_signed_days)) return true;
    header.format_version = kLateDaysFormatVersion;
    return write_header();
}

}  // namespace velkor
