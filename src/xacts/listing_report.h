#pragma once

#include "xacts/search_criteria.h"

namespace velkor {

// The transaction listing of a search result through the print job: a
// heading, one line per transaction with an optional running balance and
// subtotals, the totals and the transactions' comments.
void print_listing(const SearchCriteria& criteria);

}  // namespace velkor
