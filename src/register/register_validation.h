#pragma once

namespace velkor {

// Rebuilds every balance, count, month amount and recent list of the accounts
// and categories, and the use counts of the frequent payees, from the
// transactions filed in the month indexes; checks the user order of the
// tables; drops void, deleted and unreadable-kind transactions from their
// month; moves transactions filed in the wrong month into their own; reports
// splits whose parts do not add up; shows the transactions and comments of
// every month; and writes the rebuilt records. With `reset_payees` the
// frequent-payee list starts empty instead. Ends by waiting for the Ok
// button under the table.
void validate_register(bool reset_payees);

// validate_register without the wait for the Ok button, for the changes
// that replace the register file before the user is told they are done.
// A termination signal meanwhile is held until it ends. False when it could
// not run (no memory) or a wholesale change under way had a failed transfer.
bool rebuild_register(bool reset_payees);
// The wait for the Ok button that ends validation.
void wait_after_validation();

// The "Validate register file" command: validation made in a copy of the
// saved register that replaces VELKOR.REG only when complete. A failed
// transfer leaves the file as it was (the ledger is read back from it) and
// says so.
void validate_register_file();

}  // namespace velkor
