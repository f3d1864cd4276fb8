#pragma once

#include <string>
#include <vector>

#include "queries/search_criteria.h"

namespace velkor {

// The two total lines of a search: income and transfers in, expense and
// transfers out.
std::vector<std::string> search_summary_lines(const SearchCriteria& criteria);

}  // namespace velkor
