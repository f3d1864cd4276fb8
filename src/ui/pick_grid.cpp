/*
 * Builds the table of ledger entries that a pick list shows and finds places in it.
 * build_pick_grid reads the ledger through table_entries and either spreads one table over several
 * columns or gives each table its own column. The search functions then work on that copy:
 * find_pick_entry compares names within a range of rows, while look_up_pick_entry asks the
 * ledger's name lookup for a number and finds the cell that holds it. Rows and columns count from
 * 1 throughout. A grid does not follow later ledger changes, so it has to be built again to show
 * them.
 */
#include "ui/pick_grid.h"

#include <algorithm>

#include "register/ledger.h"
#include "register/name_lookup.h"
#include "values/text.h"

namespace velkor {

namespace {

std::vector<PickEntry> table_entries(PickKind table) {
    std::vector<PickEntry> entries;
    const Ledger& book = ledger();
    // Without a register that has been read the list is empty, not an error.
    if (!book.register_read) return entries;
    // Anything but Accounts and Incomes counts as expenses here, so the combined kinds must be
    // split up before this call, as build_pick_grid does.
    int used = table == PickKind::Accounts  ? book.header.accounts_used
               : table == PickKind::Incomes ? book.header.income_used
                                            : book.header.expense_used;
    for (int position = 1; position <= used; ++position) {
        PickEntry entry;
        entry.table = table;
        entry.number = position;
        if (table == PickKind::Accounts) {
            entry.index = account_at(position);
            // Positions with no record behind them, or with an undefined one, are skipped but not
            // renumbered: if position 2 is undefined, the list shows 1 and 3.
            if (entry.index == 0 || !book.accounts[entry.index].defined) continue;
            entry.name = book.accounts[entry.index].name;
        } else {
            Side side = table == PickKind::Incomes ? Side::Income : Side::Expense;
            entry.index = category_at(side, position);
            const std::vector<Category>& table_records = categories(side);
            if (entry.index == 0 || !table_records[entry.index].defined) continue;
            entry.name = table_records[entry.index].name;
        }
        entries.push_back(entry);
    }
    return entries;
}

// The user position the lookup finds in one table, or 0: every entry
// allowed, nobody asked, nothing offered.
int look_up_number(PickKind table, std::string_view text) {
    switch (table) {
        case PickKind::Accounts:
            return find_entry(NameTable::Accounts, text, LookupContext::All);
        case PickKind::Expenses:
            return find_entry(NameTable::Expenses, text, LookupContext::All);
        case PickKind::Incomes:
            return find_entry(NameTable::Incomes, text, LookupContext::All);
        case PickKind::All:
        case PickKind::Categories:
            break;
    }
    return 0;
}

bool find_numbered_entry(const PickGrid& grid, PickKind table, int number, int& row, int& column) {
    for (int c = 1; c <= static_cast<int>(grid.columns.size()); ++c) {
        for (int r = 1; r <= static_cast<int>(grid.columns[c - 1].size()); ++r) {
            const PickEntry& entry = grid.columns[c - 1][r - 1];
            // Both must match, because accounts, incomes and expenses each count their positions
            // from 1. `row` and `column` are left alone when nothing matches.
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

PickGrid build_pick_grid(PickKind kind, int columns) {
    PickGrid grid;
    if (kind == PickKind::All) {
        grid.columns = {table_entries(PickKind::Accounts), table_entries(PickKind::Expenses),
                        table_entries(PickKind::Incomes)};
        grid.headings = {"Accounts", "Expenses", "Incomes"};
        for (const auto& column : grid.columns) {
            // The tallest column sets the rows; the cells below a shorter one are empty, and
            // pick_entry_at gives nullptr for them.
            grid.rows = std::max(grid.rows, static_cast<int>(column.size()));
        }
        return grid;
    }
    if (kind == PickKind::Categories) {
        grid.columns = {table_entries(PickKind::Incomes), table_entries(PickKind::Expenses)};
        grid.headings = {"Incomes", "Expenses"};
        for (const auto& column : grid.columns)
            grid.rows = std::max(grid.rows, static_cast<int>(column.size()));
        return grid;
    }
    std::vector<PickEntry> entries = table_entries(kind);
    columns = std::max(1, columns);
    int count = static_cast<int>(entries.size());
    // Rounded up so that the entries fit: 7 entries in 3 columns need (7 + 2) / 3 = 3 rows and
    // fill the columns with 3, 3 and 1. With 4 entries there are 2 rows and the third column stays
    // empty. Without entries this is 0, but then the loop below, which divides by it, does not
    // run.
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
    // Points into the grid, so it is good until the grid is rebuilt or destroyed.
    return &entries[row - 1];
}

bool find_pick_entry(const PickGrid& grid, std::string_view text, int first_row, int last_row,
                     int& row, int& column) {
    for (int c = 1; c <= static_cast<int>(grid.columns.size()); ++c) {
        // `last_row` may lie beyond a column's end, since empty cells are skipped. Columns come
        // first: a match in row 5 of column 1 beats one in row 1 of column 2.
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

bool look_up_pick_entry(const PickGrid& grid, std::string_view text, int& row, int& column) {
    std::vector<PickKind> tried;
    for (const std::vector<PickEntry>& entries : grid.columns) {
        // An empty column has no front entry to tell its table.
        if (entries.empty()) continue;
        const PickKind table = entries.front().table;
        // One table may fill several columns; it is looked up once, and the hit is then sought in
        // the whole grid. The front entry speaks for its column, as no column mixes tables.
        if (std::find(tried.begin(), tried.end(), table) != tried.end()) continue;
        tried.push_back(table);
        const int number = look_up_number(table, text);
        // A number that the lookup finds but the grid does not hold is no hit, and the next table
        // is tried.
        if (number > 0 && find_numbered_entry(grid, table, number, row, column)) return true;
    }
    return false;
}

}  // namespace velkor
