#pragma once

#include "queries/search_criteria.h"

namespace velkor {

// " Search Summary ": the totals and the count of transactions found. False
// when the user cancels the display or the printing.
bool show_search_summary(const SearchCriteria& criteria);

}  // namespace velkor
