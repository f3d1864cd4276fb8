#pragma once

#include <string>
#include <string_view>

#include "values/types.h"

namespace velkor {

// Amounts must stay below this many cents (20,000,000.00) either way.
constexpr long kMoneyLimit = 2'000'000'000L;

// Reads a typed amount in units and cents ("12.5" is 1250, "-.05" is -5);
// "$", "," and blanks at the ends are ignored and a third decimal is dropped.
// Text that is not a plain amount, or one of 20,000,000.00 or more either
// way, is reported as a warning and reads as 0.
Money money_parse(std::string_view text);
// The same, with `ok` false when the text was refused (and reported).
Money money_parse(std::string_view text, bool& ok);

// An amount through an amount picture such as "$$######.##": an optional
// floating "$" (a second "$" is one more digit place), digit places "#", and
// optionally "." with places for two decimals (a final "." writes whole units
// and a point; no "." writes whole units). When the amount does not fit, the
// "$" goes, then the cents, and then the field becomes all "*". An empty
// picture gives the plain amount ('12.34', '.05', '-.05'). Sums of amounts,
// which may lie beyond the 32 bits of one amount, are written the same way.
std::string money_text(MoneySum amount, std::string_view picture);

// Whole units, rounded half away from zero (150 is 2, -150 is -2).
long money_units(MoneySum amount);

}  // namespace velkor
