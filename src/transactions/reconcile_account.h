#pragma once

#include <functional>
#include <string_view>

#include "transactions/reconcile_state.h"

namespace velkor {

// The register's side of a reconciliation: the transactions to work on, and
// the account brought up to date at the end.

// Told the long name of each month as the search reaches it, and "" when
// the search is over.
using MonthSearched = std::function<void(std::string_view month)>;

// The account chosen for the statement: it starts at the account's
// confirmed balance on the day after its last statement and ends a month
// later, with that day's confirmation string.
void start_statement(ReconcileState& state, int account);

// Every unconfirmed transaction of the state's account, month by month in
// fiscal order, at most kWorkListLimit, sorted by the state's key. False,
// after the warning, when there is none.
bool collect_work_list(ReconcileState& state, const MonthSearched& searched = {});

// Appends the given transactions that belong to the account and are
// unconfirmed and not yet in the work list; warns and stops at the limit.
void add_to_work_list(ReconcileState& state, const std::vector<std::int16_t>& records);

// Rebuilds the account's unconfirmed counts, sums and dates from all its
// transactions of the year's months and the slots before and after them;
// with none unconfirmed both dates become `none_date`.
void rebuild_unconfirmed(int account, DayDate none_date);

enum class ReconcileEnd { Accepted, Reverted };

// After the balancing: an accepted statement becomes the account's confirmed
// balance and statement date; a revert takes back the confirmations of the
// work list and leaves both as they were. Then the unconfirmed figures are
// rebuilt, the saved check numbering restored and the changes saved.
void finish_reconciliation(ReconcileState& state, ReconcileEnd end);

}  // namespace velkor
