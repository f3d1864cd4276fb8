#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "register/record_io.h"

namespace velkor {

// The transactions of the standard sets, filed in the "Std" month slot with
// the negated set number as their date.

// The record numbers of set `number` in the order of the Std month index, at
// most the 20 a set holds.
std::vector<std::int16_t> std_set_records(int number);

// Each set's entry count as the Std month index holds it.
void recount_std_sets(StdSets& sets);

// "Set 3 (Rent) has no entries."
std::string no_entries_text(const StdSets& sets, int number);

// Takes back the set's transactions and their index entries, and blanks its
// record.
void delete_std_set(StdSets& sets, int number);

// Copies set `from` to set `to`: its record, and its transactions filed anew
// without comments. False when the register refused some of them (the copy
// then holds the others).
bool clone_std_set(StdSets& sets, int from, int to);

}  // namespace velkor
