#pragma once

namespace velkor {

// Rebuilds every balance, count, month amount and recent list of the accounts
// and categories, and the use counts of the frequent payees, from the
// transactions filed in the month indexes; checks the user order of the
// tables; drops void, deleted and unreadable-kind transactions from their
// month; moves transactions filed in the wrong month into their own; reports
// splits whose parts do not add up; shows the transactions and comments of
// every month; and writes the rebuilt records. With `reset_payees` the
// frequent-payee list starts empty instead.
void validate_register(bool reset_payees);

}  // namespace velkor
