#pragma once

#include "queries/search_criteria.h"
#include "queries/transaction_search.h"

namespace velkor {

// The transaction search on the screen: the busy notice while it runs, the
// month being read on the status row, and a struck key asking whether to
// stop. False when nothing was found or the user stopped the search.
bool run_search(SearchCriteria& criteria);

}  // namespace velkor
