#pragma once

#include <string>
#include <vector>

#include "xacts/search_criteria.h"

namespace velkor {

// The two total lines of a search: income and transfers in, expense and
// transfers out.
std::vector<std::string> search_summary_lines(const SearchCriteria& criteria);

// " Search Summary ": the totals and the count of transactions found. False
// when the user cancels the display or the printing.
bool show_search_summary(const SearchCriteria& criteria);

}  // namespace velkor
