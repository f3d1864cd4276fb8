/*
 * Translates between grid cells and category places and supplies the text of each line. Line
 * numbers are worked out afresh from the used counts in the header, so a changed income count
 * shifts the whole expense list. category_place and category_cell are inverses for used positions
 * and must be changed together.
 */
#include <cstdio>

#include "setup/category_grid.h"

namespace velkor {

namespace {

// Must equal the number of CategoryField values, which are computed from the column.
constexpr int kFieldsPerHalf = 4;

// Lines of a side's positions: half the used count, rounded up.
int half_lines(Side side) { return (categories_used(side) + 1) / 2; }

// The title line of a side; its positions follow it.
int title_line(Side side) { return side == Side::Income ? 1 : 2 + half_lines(Side::Income); }

}  // namespace

std::string shown_tax_code(const std::string& code) {
    return !code.empty() && code[0] == '/' ? code.substr(1) : code;
}

std::int16_t& categories_used(Side side) {
    RegisterHeader& header = ledger().header;
    return side == Side::Income ? header.income_used : header.expense_used;
}

int reserved_count(Side side) { return side == Side::Income ? 1 : 3; }

bool category_place(int line, int column, CategoryPlace& place) {
    const Side side = line >= title_line(Side::Expense) ? Side::Expense : Side::Income;
    const int k = line - title_line(side);
    if (k < 1 || k > half_lines(side) || column < 1 || column > 2 * kFieldsPerHalf) return false;
    const int half = (column - 1) / kFieldsPerHalf;
    place.side = side;
    place.position = k + half * half_lines(side);
    place.field = static_cast<CategoryField>((column - 1) % kFieldsPerHalf + 1);
    return place.position <= categories_used(side);
}

void category_cell(const CategoryPlace& place, int& line, int& column) {
    const int h = half_lines(place.side);
    const int half = place.position > h ? 1 : 0;
    line = title_line(place.side) + place.position - half * h;
    column = half * kFieldsPerHalf + static_cast<int>(place.field);
}

int category_lines() { return title_line(Side::Expense) + half_lines(Side::Expense); }

// A text that is not empty makes the grid draw a title instead of cells.
std::string category_line_title(GridEditor&, int line) {
    if (line == title_line(Side::Income)) return "Income Categories";
    if (line == title_line(Side::Expense)) return "Expense Categories";
    return "";
}

std::string category_cell_text(GridEditor&, int line, int column) {
    CategoryPlace place;
    if (!category_place(line, column, place)) return "";
    if (place.field == CategoryField::Number) {
        char number[8];
        std::snprintf(number, sizeof number, "%3d", place.position);
        return number;
    }
    const Category& c = categories(place.side)[category_at(place.side, place.position)];
    // Undefined entries keep their number, answered above, and leave the other fields blank.
    if (!c.defined) return "";
    switch (place.field) {
        case CategoryField::Name:
            return c.name;
        case CategoryField::TaxCode:
            return shown_tax_code(c.tax_code);
        case CategoryField::CashFlow:
            return yes_no_text(c.cash_flow);
        case CategoryField::Number:
            break;
    }
    return "";
}

CategoryPlace current_place(const GridEditor& grid) {
    CategoryPlace place;
    // The answer can be ignored because the selectable check keeps the cursor on category cells.
    category_place(grid.box.line, grid.box.column, place);
    return place;
}

}  // namespace velkor
