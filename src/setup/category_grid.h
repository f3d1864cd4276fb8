#pragma once

#include <cstdint>

#include "register/ledger.h"
#include "setup/grid_editor.h"

namespace velkor {

// What the categories editor's pieces share while it runs. Each list has a
// title line followed by its positions two to a line: position k in the left
// half of its k-th line, position h + k in the right half, h being half the
// used count rounded up.

enum class CategoryField { Number = 1, Name, TaxCode, CashFlow };

struct CategoryGrid {
    GridEditor grid;
    Side opened_for = Side::Expense;
    int last_named = 0;  // internal index, on the side the editor was opened for
};

CategoryGrid& category_grid_of(GridEditor& grid);

// One side's used count, in the header, and the entries at its end that are
// reserved.
std::int16_t& categories_used(Side side);
int reserved_count(Side side);

// The list place of a grid cell: false for title lines and cells past the
// used positions.
struct CategoryPlace {
    Side side = Side::Income;
    int position = 0;
    CategoryField field = CategoryField::Number;
};
bool category_place(int line, int column, CategoryPlace& place);
// The line and column of a place, and the number of lines in all.
void category_cell(const CategoryPlace& place, int& line, int& column);
int category_lines();

// A stored tax code as shown: without its leading "/".
std::string shown_tax_code(const std::string& code);

std::string category_cell_text(GridEditor& grid, int line, int column);
std::string category_line_title(GridEditor& grid, int line);

// The place of the current cell (the cursor is always on one).
CategoryPlace current_place(const GridEditor& grid);
// The lists drawn again after a change, the cursor on `place`.
void show_categories(GridEditor& grid, const CategoryPlace& place);

// Enter or a typed character on the current cell.
void edit_category_cell(GridEditor& grid, char first);

}  // namespace velkor
