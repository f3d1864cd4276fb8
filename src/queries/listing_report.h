#pragma once

#include "queries/report_output.h"
#include "queries/search_criteria.h"

namespace velkor {

// The transaction listing of a search result: a heading, one line per
// transaction with an optional running balance and subtotals, the totals
// and the transactions' comments; 128 columns when `wide`.
void write_listing(const SearchCriteria& criteria, bool wide, ReportOutput& out);

}  // namespace velkor
