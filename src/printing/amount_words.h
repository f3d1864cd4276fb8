#pragma once

#include <string>

#include "values/types.h"

namespace velkor {

// An amount as written out on a check: "One Hundred Twenty-Three & 45/100".
// Dollars are written in words by groups of millions, thousands and units,
// the cents as figures over 100 ("no/100" for none); below one dollar only
// the cents are written ("50/100"). Meant for amounts above 0.
std::string amount_in_words(Money amount);

}  // namespace velkor
