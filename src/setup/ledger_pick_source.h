#pragma once

#include "ui/pick_grid.h"

namespace velkor {

// The open register's accounts and categories as pick list rows: the defined
// entries of each table in the user's order, the account and category lookup
// over every entry, and each account's balance.
const PickSource& ledger_pick_source();

}  // namespace velkor
