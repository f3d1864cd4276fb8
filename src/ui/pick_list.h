#pragma once

#include <string>
#include <string_view>

#include "ui/pick_grid.h"
#include "ui/scroll_box.h"

namespace velkor {

struct PickList;

// Hands the chosen entry's name (trimmed, at most 20 characters) and number to
// the owner, which pastes it; true keeps the list open.
using PickPaste = bool (*)(PickList& list, std::string_view name, int number);
// Finds the entry that the search text names; gives its grid place, or false.
using PickTypeAhead = bool (*)(PickList& list, std::string_view text, int& row, int& column);

struct PickList {
    const PickSource* source = nullptr;  // where the entries come from; set by the owner
    PickKind kind = PickKind::Accounts;
    std::string title;
    int top = 1;      // screen row of the frame's top line
    int left = 1;     // screen column of the frame's left side
    int width = 80;   // frame included
    int rows = 7;     // grid rows shown
    int columns = 3;  // grid columns for a single table
    bool show_balances = false;
    PickPaste paste = nullptr;  // absent: the list is only viewed
    PickTypeAhead type_ahead = nullptr;
    void* owner = nullptr;
    // Characters that paste the highlighted entry as Enter does; the paste
    // callback finds the one typed in `separator` (0 for Enter or a click).
    std::string_view paste_separators;
    char separator = 0;

    // Where the highlight is; kept when the list closes, so that it reopens there.
    int row = 1;
    int column = 1;
    int first_row = 1;

    // While open.
    int window = 0;
    PickGrid grid;
    std::string search;  // a leading blank, then the characters typed
    ScrollBox box;
};

// Shows the list and takes keys until it is closed; true when it was closed
// with Esc, false when the paste callback closed it.
bool pick_list(PickList& list);

// Draws the list where pick_list shows it, without a current entry and
// without taking keys, and answers its window (0 when none could be opened),
// which the caller closes: a screen can keep the list in view while the user
// types, and pick_list opens over it.
int show_pick_list(PickList& list);

// The built-in type-ahead: for categories the entries now shown whose names
// agree with the text, case ignored; then, and for accounts at once, the
// entry that the lookup of the list's source finds by number or name.
bool pick_match_name(PickList& list, std::string_view text, int& row, int& column);

// The text of one grid cell: "%3d %s", or the name after four blanks for an
// entry without a number; with `balances`, an account's balance from it follows.
std::string pick_cell_text(const PickEntry& entry, const PickSource* balances);

}  // namespace velkor
