/*
 * Edits one cell of the account grid. edit_account_cell first turns away what may not be changed,
 * then hands the cell to the routine for its column. Each routine asks the grid for an input and
 * leaves the account alone when the grid reports none; balances and dates that cannot be read are
 * dropped in the same way. Accepted values go straight into the ledger's account, which is marked
 * as changed so that the edit is noticed.
 */
#include <cstdio>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/new_register.h"
#include "setup/account_grid.h"
#include "setup/entry_names.h"
#include "setup/entry_order.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

Account& account_in_row(const GridEditor& grid) {
    return ledger().accounts[account_at(grid.box.line)];
}

void edit_order(GridEditor& grid, char first) {
    const int p = grid.box.line;
    // The highest position offered is one below accounts_used(), because the lines from there on
    // belong to CASH, which has to keep its place.
    const int q =
        grid_edit_swap_target(grid, first, p, accounts_used() - 1,
                              "Enter number of account for swapping; <ESC> to abort change.");
    if (q == 0) return;
    swap_positions(ledger().accounts, p, q);
    scroll_draw_line(grid.box, p);
    // After the swap the edited account stands at q, so the grid is laid out again with q as its
    // line and the column unchanged.
    grid_relayout(grid, accounts_used(), q, grid.box.column);
}

void edit_name(GridEditor& grid, char first) {
    const Account& a = account_in_row(grid);
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {a.defined ? trim_right(a.name) : "", 10, true,
                         "Enter name for new account; <ESC> to abort change."},
                        text)) {
        return;
    }
    const NameTexts texts{"An account named ",
                          "Blanking the name of an account which is in use is not permitted."};
    const int named = rename_entry(ledger().accounts, grid.box.line, text, texts, blank_account);
    // Zero means that no entry was named, and last_named then keeps its earlier value.
    if (named != 0) account_grid_of(grid).last_named = named;
    show_accounts(grid, grid.box.line);
}

void edit_confirmed_balance(GridEditor& grid, char first) {
    Account& a = account_in_row(grid);
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {money_text(static_cast<Money>(a.confirmed_balance), ""), 10, false,
                         "Enter amount of last CONFIRMED balance; <ESC> to abort change."},
                        text)) {
        return;
    }
    bool ok = false;
    // The amount is parsed into a local first, so unreadable text touches neither the balance nor
    // the changed mark.
    const Money amount = money_parse(text, ok);
    if (!ok) return;
    a.confirmed_balance = amount;
    a.changed = true;
}

void edit_confirmed_date(GridEditor& grid, char first) {
    Account& a = account_in_row(grid);
    // A date of zero means none was entered and is shown as an empty cell.
    const std::string shown =
        a.confirmed_date ? trim(date_text(a.confirmed_date, kDateStyleNumeric)) : "";
    std::string text;
    if (!grid_edit_cell(
            grid, first,
            {shown, 8, true, "Enter date of last CONFIRMED balance.; <ESC> to abort change."},
            text)) {
        return;
    }
    // The date shown has a two-digit year, which would be read in the
    // register year's century: accepted as it stands, it keeps the date.
    if (!shown.empty() && trim(text) == shown) return;
    const DateParse date = date_parse(text);
    if (!date.ok) return;
    a.confirmed_date = date.date;
    a.changed = true;
}

// The flag must belong to the account in the grid's current row, since that is the one marked as
// changed.
void edit_yes_no(GridEditor& grid, char first, bool& flag) {
    if (grid_edit_yes_no(grid, first, flag)) account_in_row(grid).changed = true;
}

void edit_last_check(GridEditor& grid, char first) {
    Account& a = account_in_row(grid);
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {std::to_string(a.last_check_number), 6, false,
                         "Enter number of last check written on this account; <ESC> to abort "
                         "change."},
                        text)) {
        return;
    }
    a.last_check_number = static_cast<std::int32_t>(whole_number_parse(text));
    char check_text[16];
    // The number is set right-aligned in six columns, 42 as four blanks and "42". The text is a
    // second copy of the number, so both must be updated together.
    std::snprintf(check_text, sizeof check_text, "%6ld", static_cast<long>(a.last_check_number));
    a.check_text = check_text;
    a.changed = true;
}

}  // namespace

void edit_account_cell(GridEditor& grid, char first) {
    const int column = grid.box.column;
    // Tested before the column, so that not even a swap or a new name can reach the CASH line.
    if (grid.box.line >= accounts_used()) {
        report_warning("CASH account may not be changed.");
        return;
    }
    if (column == account_column::Balance) {
        report_message("You can not directly change an account's balance.");
        return;
    }
    Account& a = account_in_row(grid);
    // Order and Name stay open for an undefined account: it may be moved, and the name is what the
    // message asks for.
    if (column != account_column::Order && column != account_column::Name && !a.defined) {
        report_message("Please name this account first.");
        return;
    }
    switch (column) {
        case account_column::Order:
            // Order and Name return directly because they redraw what they change themselves, and
            // a swap has already moved the grid to another line.
            return edit_order(grid, first);
        case account_column::Name:
            return edit_name(grid, first);
        case account_column::ConfirmedBalance:
            edit_confirmed_balance(grid, first);
            break;
        case account_column::ConfirmedDate:
            edit_confirmed_date(grid, first);
            break;
        case account_column::CashFlow:
            edit_yes_no(grid, first, a.cash_flow);
            break;
        case account_column::AutoConfirm:
            edit_yes_no(grid, first, a.auto_confirm);
            break;
        case account_column::LastCheck:
            edit_last_check(grid, first);
            break;
    }
    // Drawn even after an aborted or unreadable input, so the cell shows the stored value again.
    scroll_draw_line(grid.box, grid.box.line);
}

}  // namespace velkor
