#pragma once

#include "register/record_io.h"

namespace velkor {

// The actions of the set list that work on a set's transactions.

// Copies set `number` into the register as a block of transactions on a date
// the user gives, after they are looked over in the editor's Standard mode;
// recorded, they make the date the set's last use.
void use_std_set(StdSets& sets, int number);

// Entry batches that add lines to the set's page, at most 20 in all.
void add_to_std_set(StdSets& sets, int number);

// The set's transactions in the editor's Edit mode.
void edit_std_set(int number);

}  // namespace velkor
