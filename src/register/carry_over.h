#pragma once

#include <cstdint>
#include <vector>

namespace velkor {

// Turning the open register in place into the next year's register: the
// transactions that still matter are packed to the front of the record area
// and refiled under the new year, everything else is dropped.

// What a carry-over would move, counted over the month indexes.
struct CarryOverCounts {
    int unconfirmed = 0;  // U: transactions of slots 0 to 12 to carry (all filed in slot 0)
    int to_carry = 0;     // K: records to carry, comments and standard ones included
    int standard = 0;     // S: records of the standard slot, comments included
};
CarryOverCounts carry_over_counts();

// One byte per record number 0 to K: free, taken (still in its own place, not
// yet refiled), a carried comment, or the month slot 0 to 14 the carried
// transaction is filed under.
using PlaceMap = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kPlaceFree = 255;
inline constexpr std::uint8_t kPlaceTaken = 254;
inline constexpr std::uint8_t kPlaceComment = 253;

// The lowest free place from 1 to K, 0 when there is none.
int first_free_place(const PlaceMap& places, int k);

// Moves every carried record (standard ones only with `carry_standard`) into
// places 1 to K, under the register year already in the ledger, and rebuilds
// every month index from them.
void pack_records(PlaceMap& places, int k, bool carry_standard);

enum class BudgetChoice { LastBudget = 1, LastActual = 2, Zero = 3 };

// Month budgets 1 to 12 of every defined account and category become last
// year's actual amounts or zero; LastBudget keeps them.
void set_new_year_budgets(BudgetChoice choice);

// The whole change, once every question is answered: the standard sets made
// blank when they are not carried, the budgets set, the year changed, the
// records packed, the file shortened and every figure rebuilt by validation.
// It is made in a copy that replaces VELKOR.REG when complete; a failed
// transfer stops it, leaves the file as it was and reads the ledger back.
// `places` holds K + 1 bytes.
void carry_over_register(int new_year, BudgetChoice choice, bool carry_standard,
                         const CarryOverCounts& counts, PlaceMap& places);

}  // namespace velkor
