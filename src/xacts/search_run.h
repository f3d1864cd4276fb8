#pragma once

#include "register/records.h"
#include "xacts/search_criteria.h"

namespace velkor {

// The transaction search: reads the month indexes over the criteria's date
// range, keeps the record numbers of the transactions that meet the
// criteria (up to the result limit) and their six totals, and decides
// whether a listing can carry a running balance. False when nothing was
// found or the user stopped the search.
bool run_search(SearchCriteria& criteria);

// Puts the result in the order of the sort key: Account only when more
// than one account was searched, Category with incomes before expenses,
// Date as the month indexes already hold it.
void sort_search_results(SearchCriteria& criteria);

// Whether one transaction meets the account, category, payee, check and
// confirmation criteria (the date range aside).
bool search_selects(const SearchCriteria& criteria, const Xact& xact);

// Adds a selected transaction's amount to the totals it belongs to.
void add_to_search_totals(SearchCriteria& criteria, const Xact& xact);

// A blank confirmation.
bool unconfirmed(const Xact& xact);

}  // namespace velkor
