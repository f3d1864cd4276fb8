#pragma once

#include "transactions/reconcile_state.h"

namespace velkor {

// The " Setup Account Confirmation " form: the account, the statement's
// balances and dates, the confirmation string and the sort order go into the
// state. False when the user quits it. The account itself is not changed.
bool reconcile_setup(ReconcileState& state);

}  // namespace velkor
