#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "values/types.h"

namespace velkor {

// What a pick list offers: one table of the ledger, the two category tables
// side by side, or all three.
enum class PickKind { Accounts, Expenses, Incomes, All, Categories };

struct PickEntry {
    PickKind table = PickKind::Accounts;  // Accounts, Expenses or Incomes
    int number = 0;                       // user position; 0 shows no number
    int index = 0;                        // internal index in its table
    std::string name;
};

// The entries in grid columns; each column is filled top to bottom.
struct PickGrid {
    std::vector<std::vector<PickEntry>> columns;
    std::vector<std::string> headings;  // one per column, empty for none
    int rows = 0;
};

// Where a pick list's entries come from: the caller's tables, its lookup and
// the accounts' balances.
struct PickSource {
    // The entries of one table (Accounts, Expenses or Incomes) in the order shown.
    std::vector<PickEntry> (*entries)(PickKind table) = nullptr;
    // The user position that the caller's lookup finds for `text` in one
    // table, or 0 for none.
    int (*look_up)(PickKind table, std::string_view text) = nullptr;
    // The balance of the account at internal index `index`.
    MoneySum (*balance)(int index) = nullptr;
};

// The entries of `source` in grid columns. One table is spread
// over `columns` columns; All gives one column per table, headed "Accounts",
// "Expenses" and "Incomes", and Categories the columns "Incomes" and
// "Expenses".
PickGrid build_pick_grid(const PickSource& source, PickKind kind, int columns);

// The entry at a 1-based grid place, or nullptr for an empty cell.
const PickEntry* pick_entry_at(const PickGrid& grid, int row, int column);

// The first entry, column by column and down each column from `first_row`
// to `last_row`, whose name agrees with `text` ignoring case over the length
// of the shorter. Gives its place, or false when none agrees.
bool find_pick_entry(const PickGrid& grid, std::string_view text, int first_row, int last_row,
                     int& row, int& column);

// The entry that the lookup of `source` finds for `text` in the grid's
// tables, taken in column order; gives its place, or false for none.
bool look_up_pick_entry(const PickSource& source, const PickGrid& grid, std::string_view text,
                        int& row, int& column);

}  // namespace velkor
