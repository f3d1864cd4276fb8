#pragma once

#include "transactions/reconcile_state.h"

namespace velkor {

// The one reconciliation of the run, cleared at the start of each.
ReconcileState& reconcile_state();

// "Confirm With Statement": reconciles one account against a bank statement.
// The set-up form takes the statement; the account's unconfirmed transactions
// are confirmed in the register editor's Confirm mode; the balancing screen
// compares the balances until they agree, the user accepts the statement or
// reverts. Only an accepted statement changes the account's confirmed
// balance and statement date.
void confirm_with_statement();

}  // namespace velkor
