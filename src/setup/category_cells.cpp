/*
 * Carries out an edit on the current cell of the categories grid. edit_category_cell finds the
 * place under the cursor, refuses what reserved entries do not allow, and passes the rest to the
 * function for that field. Changes of order or name redraw both lists through show_categories,
 * while a tax code or cash-flow change redraws just the current line.
 */
#include "context/messages.h"
#include "register/new_register.h"
#include "setup/category_grid.h"
#include "setup/entry_names.h"
#include "setup/entry_order.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kTaxCodeWidth = 5;

Category& category_in(const CategoryPlace& place) {
    return categories(place.side)[category_at(place.side, place.position)];
}

// The last position of a side that is not reserved.
int last_free_position(Side side) { return categories_used(side) - reserved_count(side); }

void edit_order(GridEditor& grid, char first, CategoryPlace place) {
    // The highest target is the last position that is not reserved, so a swap cannot bring an
    // ordinary category into the reserved block: with 20 used and 2 reserved, the limit is 18.
    const int target =
        grid_edit_swap_target(grid, first, place.position, last_free_position(place.side),
                              "Enter number of category for swapping; <ESC> to abort change.");
    if (target == 0) return;
    swap_positions(categories(place.side), place.position, target);
    // The cursor follows the category to its new position.
    place.position = target;
    show_categories(grid, place);
}

void edit_name(GridEditor& grid, char first, const CategoryPlace& place) {
    // Good only until rename_entry runs: naming an undefined position can give it another slot,
    // and this reference would still be to the old one.
    const Category& c = category_in(place);
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {c.defined ? trim_right(c.name) : "", 10, true,
                         "Enter name for new category; <ESC> to abort change."},
                        text)) {
        return;
    }
    const NameTexts texts{"A category named ",
                          "Blanking the name of a category which is in use is not permitted."};
    const Side side = place.side;
    const int named = rename_entry(categories(side), place.position, text, texts,
                                   [side](int position) { blank_category(side, position); });
    CategoryGrid& editor = category_grid_of(grid);
    // A name given on the other side is not remembered, because last_named is later looked up in
    // the table of `opened_for`. A refused or blanked name answers 0 and leaves the earlier value.
    if (named != 0 && side == editor.opened_for) editor.last_named = named;
    show_categories(grid, place);
}

// A typed code loses its blanks and one leading backslash; a code of four
// characters or fewer is stored behind a "/", padded to five.
std::string stored_tax_code(std::string_view typed) {
    std::string code = trim_left(typed);
    if (!code.empty() && code[0] == '\\') code.erase(0, 1);
    code = trim(code);
    if (static_cast<int>(code.size()) < kTaxCodeWidth) code = "/" + code;
    return fit(code, kTaxCodeWidth);
}

void edit_tax_code(GridEditor& grid, char first, Category& c) {
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {trim(shown_tax_code(c.tax_code)), kTaxCodeWidth, true,
                         "Enter new tax code; <ESC> to abort change."},
                        text)) {
        return;
    }
    c.tax_code = stored_tax_code(text);
    c.changed = true;
}

bool has_month_amounts(const Category& c) {
    for (int m = 1; m <= 12; ++m)
        if (c.amounts[kActualBase + m] != 0 || c.amounts[kBudgetBase + m] != 0) return true;
    return false;
}

void edit_cash_flow(GridEditor& grid, char first, Category& c) {
    // False covers an aborted edit, a refused answer and an unchanged flag, so the record is
    // marked only for a real change.
    if (!grid_edit_yes_no(grid, first, c.cash_flow)) return;
    c.changed = true;
    // The warning is given only when the category has an actual or budget amount in some month;
    // without amounts the flag changes silently.
    if (has_month_amounts(c)) {
        report_warning(
            "Changing the \"cash-flow\" attribute requires doing a \"Validate Register File\".");
    }
}

}  // namespace

void edit_category_cell(GridEditor& grid, char first) {
    const CategoryPlace place = current_place(grid);
    // Reserved entries keep their order and name, but their tax code and, except for one expense
    // entry, their cash flow can be edited.
    const bool reserved = place.position > last_free_position(place.side);
    Category& c = category_in(place);
    switch (place.field) {
        case CategoryField::Number:
            if (reserved) {
                return report_error("You cannot change the order of a special reserved category.");
            }
            return edit_order(grid, first, place);
        case CategoryField::Name:
            if (reserved) {
                return report_error("Changing name of special reserved category not allowed.");
            }
            return edit_name(grid, first, place);
        case CategoryField::TaxCode:
            if (!c.defined) {
                return report_message("Please name this category before changing its tax code.");
            }
            edit_tax_code(grid, first, c);
            break;
        case CategoryField::CashFlow:
            // The last but one expense position has a fixed flag: with 20 expenses used, that is
            // position 19.
            if (place.side == Side::Expense && place.position == categories_used(place.side) - 1) {
                return report_message("Total cash category is always \"No Cash Flow\"");
            }
            edit_cash_flow(grid, first, c);
            break;
    }
    // Reached only after the tax code and cash-flow edits, to show the value now stored.
    scroll_draw_line(grid.box, grid.box.line);
}

}  // namespace velkor
