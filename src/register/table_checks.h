#pragma once

#include "register/records.h"

namespace velkor {

// An account's balances, counts, month amounts, unconfirmed dates and recent
// list set to nothing, ready to be rebuilt, and the record marked changed.
void clear_account(Account& account);

// The first steps of validating the register. Every balance, count, month
// amount and recent list of the accounts and categories is set to nothing,
// ready to be rebuilt from the transactions, and every record is marked
// changed. The user order of each table is checked and what is wrong with it
// reported as an internal error, without repair.
void clear_and_check_tables();

// The five reserved entries get their names and defined flags back.
void restore_reserved_entries();

}  // namespace velkor
