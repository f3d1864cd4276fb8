/*
 * Runs the income and expense lists together in one grid over the ledger's two category tables.
 * Each callback first turns the cursor's cell into a CategoryPlace (side, position and field),
 * works on that side's table, and then has show_categories turn the place back into a cell. That
 * round trip is needed because a changed count can shift where a position stands on the screen.
 * Each side ends in a block of reserved entries, which insertion may push down as a whole but not
 * split. Saving waits until the grid is closed.
 */
#include "setup/categories_editor.h"

#include <cstdio>

#include "context/messages.h"
#include "register/new_register.h"
#include "register/register_save.h"
#include "setup/category_grid.h"
#include "setup/entry_order.h"

namespace velkor {

namespace {

constexpr const char* kHeadings[] = {
    "                  Tax    Cash                    Tax    Cash   ",
    "       Name       Code   Flow         Name       Code   Flow   "};

constexpr std::string_view kHelp[] = {
    "",
    "Enter number of other category to swap with.",
    "Enter name of category.",
    "Enter code to be used by Fiscora (TM) or DORNIX program.",
    "\"Yes\" is this category should be counted in cash flow summaries.",
};

// Columns 5 to 8 repeat the fields of columns 1 to 4 for the right half of a line, with the same
// widths.
GridLayout categories_layout(int top, int height) {
    return GridLayout{.top = top,
                      .height = height,
                      .left = 8,
                      .width = 63,
                      .columns = 8,
                      .column_at = {0, 1, 5, 17, 25, 32, 36, 48, 56},
                      .widths = {0, 3, 10, 5, 5, 3, 10, 5, 5},
                      .headings = {kHeadings[0], kHeadings[1]},
                      .no_room = "Insufficient memory to define categories here."};
}

// Only the answer matters here; the place is filled in and dropped. Title lines and cells past the
// used positions are refused to the cursor.
bool is_category_cell(GridEditor&, int line, int column) {
    CategoryPlace place;
    return category_place(line, column, place);
}

std::string_view category_help(GridEditor& grid) {
    // The texts are indexed by field and not by grid column, so both halves of a line share them.
    return kHelp[static_cast<int>(current_place(grid).field)];
}

void set_categories_used(Side side, int used) {
    // categories_used answers a reference into the header, so this assignment changes the header
    // itself.
    categories_used(side) = static_cast<std::int16_t>(used);
    ledger().header_changed = true;
}

void insert_category(GridEditor& grid) {
    const CategoryPlace place = current_place(grid);
    const int p = place.position;
    int used = categories_used(place.side);
    // The first reserved position is still accepted, which moves the whole block down: with 20
    // used and 2 reserved, 19 is allowed and 20 is refused.
    if (p > used - reserved_count(place.side) + 1) {
        report_error("Inserting new category within special reserved categories is not allowed.");
        return;
    }
    std::vector<Category>& table = categories(place.side);
    // Slot 0 of the table holds no entry, so the number of usable slots is one less than its size.
    if (!open_position(table, p, used, static_cast<int>(table.size()) - 1)) {
        report_error("Maximum number of categories already used - \"Change Limits\" first.");
        return;
    }
    if (used != categories_used(place.side)) set_categories_used(place.side, used);
    blank_category(place.side, p);
    show_categories(grid, place);
}

void delete_category(GridEditor& grid) {
    const CategoryPlace place = current_place(grid);
    const int p = place.position;
    int used = categories_used(place.side);
    // With 20 used and 2 reserved, 18 is the last position that can be deleted.
    if (p > used - reserved_count(place.side)) {
        report_error("Deleting special reserved category is not allowed.");
        return;
    }
    std::vector<Category>& table = categories(place.side);
    if (table[category_at(place.side, p)].posted_count != 0) {
        report_error("Deleting category which is in use is not allowed.");
        return;
    }
    blank_category(place.side, p);
    // The blank moves behind the reserved entries before the count is lowered, so these move up
    // one and remain the last used.
    close_position(table, p, used);
    set_categories_used(place.side, used);
    show_categories(grid, place);
}

// The category named last on the side the editor was opened for, where it
// stands now; 0 when it is no longer defined.
int last_named_position(const CategoryGrid& editor) {
    const int k = editor.last_named;
    if (k == 0 || !categories(editor.opened_for)[k].defined) return 0;
    return category_position(editor.opened_for, k);
}

}  // namespace

CategoryGrid& category_grid_of(GridEditor& grid) { return *static_cast<CategoryGrid*>(grid.owner); }

void show_categories(GridEditor& grid, const CategoryPlace& place) {
    const RegisterHeader& header = ledger().header;
    char footer[80];
    std::snprintf(footer, sizeof footer, " (Used / Limit)  Incomes: %d / %d   Expenses: %d / %d ",
                  header.income_used, header.limits.income_slots, header.expense_used,
                  header.limits.expense_slots);
    grid_set_footer(grid, footer);
    int line = 1;
    int column = 1;
    // The cell is worked out from the current counts, so the count must be updated before this is
    // called. Going from 20 to 21 used makes the left half 11 long instead of 10, and position 11
    // moves from the right half to the left.
    category_cell(place, line, column);
    grid_relayout(grid, category_lines(), line, column);
}

int categories_editor(Side side, int top, int height, bool save_screen, int new_entry_position) {
    CategoryGrid editor{.grid = {.box = {},
                                 .layout = categories_layout(top, height),
                                 .cell_text = category_cell_text,
                                 .line_title = category_line_title,
                                 .selectable = is_category_cell,
                                 .edit = edit_category_cell,
                                 .insert = insert_category,
                                 .remove = delete_category,
                                 .help = category_help},
                        .opened_for = side};
    GridEditor& grid = editor.grid;
    // The callbacks get only the GridEditor and reach this local object through `owner`, so the
    // pointer has to be set before the grid is opened.
    grid.owner = &editor;
    // A failed opening returns before anything was edited, so there is nothing to close or save.
    if (!grid_open(grid, category_lines(), save_screen)) return 0;
    const CategoryPlace start = new_entry_position != 0
                                    ? CategoryPlace{side, new_entry_position, CategoryField::Name}
                                    : CategoryPlace{side, 1, CategoryField::Number};
    show_categories(grid, start);
    grid_run(grid);
    grid_close(grid);
    save_changes();
    reset_report_orders();
    return last_named_position(editor);
}

}  // namespace velkor
