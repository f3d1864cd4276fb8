#include <cstdio>

#include "register/ledger.h"
#include "register/new_register.h"
#include "setup/account_grid.h"
#include "setup/entry_order.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/number_parse.h"
#include "values/report.h"
#include "values/text.h"

namespace velkor {

namespace {

int accounts_used() { return ledger().header.accounts_used; }

Account& account_in_row(const GridEditor& grid) {
    return ledger().accounts[account_at(grid.box.line)];
}

void edit_order(GridEditor& grid, char first) {
    const int p = grid.box.line;
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {std::to_string(p), 3, false,
                         "Enter number of account for swapping; <ESC> to abort change."},
                        text)) {
        return;
    }
    const long q = whole_number_parse(text);
    if (q < 1 || q > accounts_used() - 1) {
        report_error("New index out of range for swapping.");
        return;
    }
    swap_positions(ledger().accounts, p, static_cast<int>(q));
    scroll_draw_line(grid.box, p);
    grid_relayout(grid, accounts_used(), static_cast<int>(q), grid.box.column);
}

// Gives the row an account: the free slot with the lowest internal index
// takes this row's position, so that defined accounts stay packed at the
// low slots.
void define_account(GridEditor& grid, const std::string& name) {
    std::vector<Account>& accounts = ledger().accounts;
    const int p = grid.box.line;
    const int free_slot = lowest_free_slot(accounts);
    if (free_slot == 0) return;
    swap_positions(accounts, p, account_position(free_slot));
    Account& a = accounts[free_slot];
    a.name = name;
    a.defined = true;
    a.changed = true;
    account_grid_of(grid).last_named = free_slot;
}

void edit_name(GridEditor& grid, char first) {
    const int k = account_at(grid.box.line);
    Account& a = ledger().accounts[k];
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {a.defined ? trim_right(a.name) : "", 10, true,
                         "Enter name for new account; <ESC> to abort change."},
                        text)) {
        return;
    }
    const std::string name = trim(text);
    if (name.empty()) {
        if (!a.defined) return;
        if (a.posted_count != 0) {
            report_error("Blanking the name of an account which is in use is not permitted.");
            return;
        }
        blank_account(grid.box.line);
    } else if (name_taken(ledger().accounts, name, k)) {
        report_warning("An account named \"" + name +
                       "\" has already been defined. Names must be unique.");
        return;
    } else if (a.defined) {
        a.name = fit(name, 10);
        a.changed = true;
        account_grid_of(grid).last_named = k;
    } else {
        define_account(grid, fit(name, 10));
    }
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
    const Money amount = money_parse(text, ok);
    if (!ok) return;
    a.confirmed_balance = amount;
    a.changed = true;
}

void edit_confirmed_date(GridEditor& grid, char first) {
    Account& a = account_in_row(grid);
    std::string text;
    if (!grid_edit_cell(
            grid, first,
            {a.confirmed_date ? trim(date_text(a.confirmed_date, kDateStyleNumeric)) : "", 8, true,
             "Enter date of last CONFIRMED balance.; <ESC> to abort change."},
            text)) {
        return;
    }
    const DateParse date = date_parse(text);
    if (!date.ok) return;
    a.confirmed_date = date.date;
    a.changed = true;
}

void edit_yes_no(GridEditor& grid, char first, bool& flag) {
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {trim(yes_no_text(flag)), 3, true,
                         "\"Yes\" if you want this to be reflected in cash-flow summaries."},
                        text)) {
        return;
    }
    bool value = flag;
    if (!read_yes_no(text, value) || value == flag) return;
    flag = value;
    account_in_row(grid).changed = true;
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
    std::snprintf(check_text, sizeof check_text, "%6ld", static_cast<long>(a.last_check_number));
    a.check_text = check_text;
    a.changed = true;
}

}  // namespace

void edit_account_cell(GridEditor& grid, char first) {
    const int column = grid.box.column;
    if (grid.box.line >= accounts_used()) {
        report_warning("CASH account may not be changed.");
        return;
    }
    if (column == account_column::Balance) {
        report_message("You can not directly change an account's balance.");
        return;
    }
    Account& a = account_in_row(grid);
    if (column != account_column::Order && column != account_column::Name && !a.defined) {
        report_message("Please name this account first.");
        return;
    }
    switch (column) {
        case account_column::Order:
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
    scroll_draw_line(grid.box, grid.box.line);
}

}  // namespace velkor
