#pragma once

#include "setup/grid_editor.h"

namespace velkor {

// What the accounts editor's pieces share while it runs.

namespace account_column {
enum : int {
    Order = 1,
    Name,
    ConfirmedBalance,
    ConfirmedDate,
    CashFlow,
    AutoConfirm,
    LastCheck,
    Balance
};
}

struct AccountGrid {
    GridEditor grid;
    int last_named = 0;  // internal index of the account named last
};

AccountGrid& account_grid_of(GridEditor& grid);

// The user positions in use; the last one is CASH's.
int accounts_used();

// Enter or a typed character on the current cell.
void edit_account_cell(GridEditor& grid, char first);

// The rows and the footer drawn again after the list changed, the cursor on
// `position`.
void show_accounts(GridEditor& grid, int position);

}  // namespace velkor
