/*
 * Runs the list of accounts as a grid over the ledger's account table, one line to a user
 * position. accounts_editor fills a GridEditor with callbacks, opens it and gives it control until
 * the user leaves; the callbacks draw the cells and insert or delete entries. A position is turned
 * into a table slot with account_at before a record is read, because reordering changes the maps
 * and leaves the records in their slots. Changes go straight into the ledger, and save_changes
 * runs once, after the grid is closed. CASH holds the last used position, which the checks in the
 * insert and delete callbacks preserve.
 */
#include "setup/accounts_editor.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/new_register.h"
#include "register/register_save.h"
#include "setup/account_grid.h"
#include "setup/entry_order.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/number_format.h"

namespace velkor {

namespace {

constexpr const char* kHeadings[] = {
    "                       Confirmed        Cash    Auto   Last Check    Current ",
    "       Name         Balance   Date      Flow   Confirm    Number     Balance "};

constexpr std::string_view kHelp[] = {
    "",
    "Enter number of other account to swap with.",
    "Enter name of account.",
    "Last Account CONFIRMED balance.",
    "Date of last CONFIRMED balance.",
    "\"Yes\" if you want net amount into this account to be reflected in cash-flow summary.",
    "\"Yes\" if there is no periodic statement issued for this account.",
    "Check number of last check written on this account - 0 to suppress check numbers.",
    "",
};

// Columns count from 1, so index 0 of both column arrays is a filler. Starting places count from 1
// as well: the last column starts at 67 and is 10 wide, so it ends at 76, inside the width of 77.
GridLayout accounts_layout(int top, int height) {
    return GridLayout{.top = top,
                      .height = height,
                      .left = 2,
                      .width = 77,
                      .columns = 8,
                      .column_at = {0, 1, 5, 17, 29, 41, 49, 57, 67},
                      .widths = {0, 3, 10, 10, 8, 3, 3, 6, 10},
                      .headings = {kHeadings[0], kHeadings[1]},
                      .no_room = "Insufficient memory to define accounts here."};
}

std::string amount_text(MoneySum amount) {
    // The sum is brought into the range of Money before the cast, so a total beyond it shows as
    // the nearest limit and not as a wrapped number.
    const MoneySum shown = std::clamp<MoneySum>(amount, std::numeric_limits<Money>::min(),
                                                std::numeric_limits<Money>::max());
    return money_text(static_cast<Money>(shown), "$######.##");
}

std::string account_cell_text(GridEditor&, int position, int column) {
    if (position > accounts_used()) return "";
    // The number comes before the record is looked at, so a used position without a defined
    // account still shows its number.
    if (column == account_column::Order) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", position);
        return number;
    }
    const int k = account_at(position);
    if (k == 0 || !ledger().accounts[k].defined) return "";
    const Account& a = ledger().accounts[k];
    // For CASH the two flags do not depend on the record: cash flow shows as No and auto-confirm
    // as Yes, whatever is stored.
    const bool cash = position == accounts_used();
    switch (column) {
        case account_column::Name:
            return a.name;
        case account_column::ConfirmedBalance:
            return amount_text(a.confirmed_balance);
        case account_column::ConfirmedDate:
            return date_text(a.confirmed_date, kDateStyleNumeric);
        case account_column::CashFlow:
            return yes_no_text(a.cash_flow && !cash);
        case account_column::AutoConfirm:
            return yes_no_text(a.auto_confirm || cash);
        case account_column::LastCheck:
            return long_text(a.last_check_number, "######");
        case account_column::Balance:
            return amount_text(account_balance(k));
    }
    return "";
}

std::string_view account_help(GridEditor& grid) { return kHelp[grid.box.column]; }

void set_accounts_used(int used) {
    ledger().header.accounts_used = static_cast<std::int16_t>(used);
    ledger().header_changed = true;
}

void insert_account(GridEditor& grid) {
    std::vector<Account>& accounts = ledger().accounts;
    const int p = grid.box.line;
    const int slots = ledger().header.limits.account_slots;
    int used = accounts_used();
    // The position of CASH itself is accepted: with 6 used and a free slot, inserting at 6 moves
    // CASH to 7, where it is again the last.
    if (p > used) {
        report_error("Inserting new account within special reserved accounts is not allowed.");
        return;
    }
    if (!open_position(accounts, p, used, slots)) {
        report_error("Maximum number of accounts already used - \"Change Limits\" first.");
        return;
    }
    // When the table is full, open_position brings up a blank from further down and leaves the
    // count alone; the header is marked only when the count grew.
    if (used != accounts_used()) set_accounts_used(used);
    blank_account(p);
    show_accounts(grid, p);
}

void delete_account(GridEditor& grid) {
    std::vector<Account>& accounts = ledger().accounts;
    const int p = grid.box.line;
    int used = accounts_used();
    if (p > used - 1) {
        report_error("Deleting special reserved account is not allowed.");
        return;
    }
    if (accounts[account_at(p)].posted_count != 0) {
        report_error("Deleting account which is in use is not allowed.");
        return;
    }
    blank_account(p);
    // Exchanges carry the blanked entry to the end: with 6 used and p at 3, positions 4 to 6
    // become 3 to 5 and the count drops to 5, the new position of CASH.
    close_position(accounts, p, used);
    set_accounts_used(used);
    show_accounts(grid, p);
}

// The account named last, where it stands now; 0 when it is no longer
// defined.
int last_named_position(const AccountGrid& editor) {
    // The slot is remembered, not the position, since later swaps, insertions and deletions can
    // move the account in the list.
    const int k = editor.last_named;
    if (k == 0 || !ledger().accounts[k].defined) return 0;
    return account_position(k);
}

}  // namespace

int accounts_used() { return ledger().header.accounts_used; }

AccountGrid& account_grid_of(GridEditor& grid) { return *static_cast<AccountGrid*>(grid.owner); }

void show_accounts(GridEditor& grid, int position) {
    char footer[64];
    std::snprintf(footer, sizeof footer, " Accounts used: %d  Limit: %d ", accounts_used(),
                  ledger().header.limits.account_slots);
    grid_set_footer(grid, footer);
    grid_relayout(grid, accounts_used(), position, grid.box.column);
}

int accounts_editor(int top, int height, bool save_screen, int new_entry_position) {
    AccountGrid editor{.grid = {.box = {},
                                .layout = accounts_layout(top, height),
                                .cell_text = account_cell_text,
                                .edit = edit_account_cell,
                                .insert = insert_account,
                                .remove = delete_account,
                                .help = account_help}};
    GridEditor& grid = editor.grid;
    grid.owner = &editor;
    if (!grid_open(grid, accounts_used(), save_screen)) return 0;
    // grid_open starts from a fresh box, so the column has to be chosen after it; show_accounts
    // then keeps that column.
    if (new_entry_position != 0) grid.box.column = account_column::Name;
    show_accounts(grid, new_entry_position != 0 ? new_entry_position : 1);
    grid_run(grid);
    grid_close(grid);
    save_changes();
    return last_named_position(editor);
}

}  // namespace velkor
