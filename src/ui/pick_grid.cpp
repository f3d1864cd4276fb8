/*
 * Lays out ledger entries in columns for a pick list and finds places in that layout. Places are
 * 1-based while the vectors are 0-based, so one is taken off at each access. Columns may differ in
 * length, so a row within grid.rows can still be an empty cell. The searches set row and column
 * only when they return true.
 */
#include "ui/pick_grid.h"

#include <algorithm>

#include "values/text.h"

namespace velkor {

namespace {

bool find_numbered_entry(const PickGrid& grid, PickKind table, int number, int& row, int& column) {
    for (int c = 1; c <= static_cast<int>(grid.columns.size()); ++c) {
        for (int r = 1; r <= static_cast<int>(grid.columns[c - 1].size()); ++r) {
            const PickEntry& entry = grid.columns[c - 1][r - 1];
            // The table is compared as well as the number, since one grid can hold several tables
            // that use the same numbers.
            if (entry.table == table && entry.number == number) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

PickGrid build_pick_grid(const PickSource& source, PickKind kind, int columns) {
    PickGrid grid;
    if (kind == PickKind::All) {
        grid.columns = {source.entries(PickKind::Accounts), source.entries(PickKind::Expenses),
                        source.entries(PickKind::Incomes)};
        grid.headings = {"Accounts", "Expenses", "Incomes"};
        for (const auto& column : grid.columns) {
            grid.rows = std::max(grid.rows, static_cast<int>(column.size()));
        }
        return grid;
    }
    if (kind == PickKind::Categories) {
        grid.columns = {source.entries(PickKind::Incomes), source.entries(PickKind::Expenses)};
        grid.headings = {"Incomes", "Expenses"};
        for (const auto& column : grid.columns)
            grid.rows = std::max(grid.rows, static_cast<int>(column.size()));
        return grid;
    }
    std::vector<PickEntry> entries = source.entries(kind);
    columns = std::max(1, columns);
    int count = static_cast<int>(entries.size());
    // Rounds up: 7 entries in 3 columns give 3 rows, filled 3, 3 and 1. With no entries rows is 0,
    // but the loop that divides by it then never runs.
    grid.rows = (count + columns - 1) / columns;
    grid.columns.resize(columns);
    grid.headings.resize(columns);
    for (int i = 0; i < count; ++i)
        grid.columns[i / grid.rows].push_back(entries[i]);
    return grid;
}

const PickEntry* pick_entry_at(const PickGrid& grid, int row, int column) {
    if (column < 1 || column > static_cast<int>(grid.columns.size())) return nullptr;
    const std::vector<PickEntry>& entries = grid.columns[column - 1];
    if (row < 1 || row > static_cast<int>(entries.size())) return nullptr;
    return &entries[row - 1];
}

bool find_pick_entry(const PickGrid& grid, std::string_view text, int first_row, int last_row,
                     int& row, int& column) {
    for (int c = 1; c <= static_cast<int>(grid.columns.size()); ++c) {
        // A last_row below the end of a column does no harm, as pick_entry_at gives nullptr there.
        for (int r = std::max(1, first_row); r <= last_row; ++r) {
            const PickEntry* entry = pick_entry_at(grid, r, c);
            if (entry && agree_ignoring_case(text, entry->name)) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

bool look_up_pick_entry(const PickSource& source, const PickGrid& grid, std::string_view text,
                        int& row, int& column) {
    std::vector<PickKind> tried;
    for (const std::vector<PickEntry>& entries : grid.columns) {
        if (entries.empty()) continue;
        const PickKind table = entries.front().table;
        // A single table spread over several columns is looked up once, not once per column.
        if (std::find(tried.begin(), tried.end(), table) != tried.end()) continue;
        tried.push_back(table);
        const int number = source.look_up(table, text);
        // A number that the lookup finds but the grid lacks does not end the search; the next
        // table is tried.
        if (number > 0 && find_numbered_entry(grid, table, number, row, column)) return true;
    }
    return false;
}

}  // namespace velkor
