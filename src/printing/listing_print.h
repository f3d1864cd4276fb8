#pragma once

#include "queries/search_criteria.h"

namespace velkor {

// The transaction listing of a search result through the print job, in its
// wide layout when the preferences allow 132 columns.
void print_listing(const SearchCriteria& criteria);

}  // namespace velkor
