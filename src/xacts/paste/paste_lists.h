#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "register/xact_line.h"
#include "transactions/entry_step.h"

namespace velkor {

// The paste lists above the transaction list (screen rows 1 to 9) and the
// row of entry buttons under them (row 11): the accounts, the categories, the
// frequent payees and the latest transactions of the current account. A list
// opened for a field that can take its items runs in paste mode until an
// item is pasted or the list is left; otherwise it stays on the screen for
// viewing while the user types on.

enum class PasteListKind { None, Accounts, Categories, FrequentPayees, Recent };

// The buttons exist while the entry window is open. `edit_mode`: the
// register editor's Edit mode ("Quit Edit ").
void open_paste_buttons(bool edit_mode);
// Removes the buttons and any open list.
void close_paste_buttons();
// Hidden while an accounts or categories editor runs; any open list closes.
void hide_paste_buttons();
void restore_paste_buttons();
void set_paste_edit_mode(bool edit_mode);

// The entry moved to a step: "Pick" is active when the open list can paste
// into it, "Quit Enter" only in the Account step.
void paste_step_changed(EntryStep step);
// In the editor's Edit mode, the cursor moved to a column (1 to 8).
void paste_column_changed(int column);

// The account of the entry, or of the editor line under the cursor; an open
// Accounts list moves its highlight there.
void tell_paste_account(int account);
// Draws an account's cell of an open Accounts list again.
void refresh_paste_account(int account);

// The answer of a list request to the step being entered.
struct PasteAnswer {
    enum class Field { Unchanged, Filled, Accepted } field = Field::Unchanged;
    std::string text;  // what goes into the field when Filled or Accepted
};

// The list request of a step (the list key in its field, or a button that
// asked for a list, whose list comes first): the Account step opens the
// Accounts list, a category step the Categories list, the Payee step with
// text typed searches the frequent payees for it, other steps open the
// Frequent Payees list. A frequent payee pasted presets the line's later
// fields; a Fast Paste queues the Enter strokes that take them.
PasteAnswer paste_list_request(EntryStep step, XactLine& line, std::string_view typed);

// "text.." typed: the frequent payees searched for the text, the list opened
// in paste mode on the best match.
PasteAnswer paste_payee_search(EntryStep step, XactLine& line, std::string_view text);

// The list request on a cell of the editor's Edit mode (the list key, or a
// button that asked for a list, whose list comes first): column 1 opens the
// Accounts list, column 5 the Categories list of the line's side, in paste
// mode; other lists are shown for viewing. Answers the name chosen, to be
// applied as a type-over of the cell.
std::optional<std::string> paste_cell_request(int column, bool expense_side);

// The list now on the screen.
PasteListKind open_paste_list();

}  // namespace velkor
