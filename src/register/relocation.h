#pragma once

#include <cstdint>
#include <vector>

#include "register/records.h"

namespace velkor {

// Moving the regions of the open register when its limits change. The
// ledger's header already holds the new limits. Both stop at the first
// failed transfer of the wholesale change under way.

// Copies every record from the record area at `old_offset` to where the
// current limits put it, in an order that never overwrites a record still
// to be copied, with a progress line.
void relocate_records(std::int32_t old_offset);

// Moves month slots 0 to 13 from their places under `old_capacity` to those
// the current limits give, growing slots from the top down and shrinking
// ones from the bottom up, so that none is overwritten before it is read.
void relocate_month_indexes(int old_capacity);

// When a table shrinks from `old_size` to `new_size` slots: slot `slot`
// (1 to new_size) at a dropped user position exchanges positions with the
// first dropped slot that holds a kept position.
template <typename Record>
void repair_positions(std::vector<Record>& table, int slot, int new_size, int old_size) {
    const int c = table[slot].reverse_map;
    if (c <= new_size) return;
    for (int j = new_size + 1; j <= old_size; ++j) {
        const int d = table[j].reverse_map;
        if (d > new_size || d < 1) continue;
        table[slot].reverse_map = static_cast<std::int16_t>(d);
        table[d].order_map = static_cast<std::int16_t>(slot);
        table[j].reverse_map = static_cast<std::int16_t>(c);
        table[c].order_map = static_cast<std::int16_t>(j);
        return;
    }
}

}  // namespace velkor
