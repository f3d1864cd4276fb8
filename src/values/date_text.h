#pragma once

#include <string>

#include "values/types.h"

namespace velkor {

// Styles of date_text:
constexpr int kDateStyleColumn = 1;    // 8 wide: 'Jan 5' in the register year, else numeric
constexpr int kDateStyleShort = 6;     // 6 wide: 'Jan 5' in the register year, else 'Jan 87'
constexpr int kDateStyleNumeric = 8;   // 8 wide: '1/5/87'
constexpr int kDateStyleLong = 13;     // 13 wide: 'Jan 5, 1987' or '5 Jan 1987'
constexpr int kDateStyleFull = 20;     // 'January 5, 1987' or '5 January 1987'
constexpr int kDateStyleDayMonth = 0;  // 6 wide: 'Jan 5' (so is any other style)

// A date in one of the styles above, cut or padded to its width. "No date" is
// a centred "-"; the pseudo-date -N of a standard set is 'Std N' at its own
// length. Writing a date makes its month and year the remembered ones.
std::string date_text(DayDate n, int style);

// 'm/d/yy' or 'd/m/yy' by the date-format preference.
std::string date_numeric_text(int year, int month, int day);

// 'Jan 5' or '5 Jan' by the date-format preference; 'Prv Yr', 'Nxt Yr' and
// 'Std Yr' for the slots outside the twelve months.
std::string day_month_text(int day, int slot);

}  // namespace velkor
