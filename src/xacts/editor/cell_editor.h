#pragma once

#include "xacts/editor/register_editor.h"

namespace velkor {

// What the keys of the register editor's list do to the current cell.

// A typed character starts a type-over of the cell, when the rules allow it;
// otherwise the refusal is shown.
void edit_current_cell(RegisterEditor& editor, char first);
// Enter: the cell editor on the cell's text; in Confirm mode on an
// unconfirmed line's Confrm cell the line is confirmed at once, and in Print
// Checks mode on the Print cell its check is printed. True when the cursor
// is to move down.
bool enter_on_cell(RegisterEditor& editor);
// The options window of the cell (F1).
void cell_options(RegisterEditor& editor);
// The list request: a replacement account or category picked from a list.
void pick_replacement(RegisterEditor& editor);

}  // namespace velkor
