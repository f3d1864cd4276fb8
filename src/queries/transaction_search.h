#pragma once

#include <string_view>

#include "queries/search_criteria.h"
#include "register/records.h"

namespace velkor {

// What the transaction search tells its front end while it reads the year:
// a notice while it runs, the month being read, and a chance to stop. The
// defaults show nothing and never stop.
class SearchProgress {
  public:
    virtual ~SearchProgress() = default;
    virtual void started() {}
    virtual void reading_month(std::string_view) {}
    // Asked before each transaction is examined; true stops the search.
    virtual bool stop_wanted() { return false; }
    // The search ended, stopped by the front end or not.
    virtual void finished(bool /*stopped*/) {}
};

// The transaction search: reads the month indexes over the criteria's date
// range, keeps the record numbers of the transactions that meet the
// criteria (up to the result limit) and their six totals, and decides
// whether a listing can carry a running balance. False when nothing was
// found or the front end stopped the search.
bool search_transactions(SearchCriteria& criteria, SearchProgress& progress);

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
