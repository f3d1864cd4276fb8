#pragma once

#include "register/ledger.h"

namespace velkor {

// The grid in which the user defines the income and expense categories:
// names, tax codes, cash-flow flags and the order of each list. Both lists
// are on one screen, the cursor starting on the first position of `side`, or
// on the name of `new_entry_position` of `side` when it is given, ready for a
// new category to be named there. It
// works on the ledger's category tables directly; when it closes it saves the
// changed records and the header and puts both report orders back to the
// categories' own order. With `save_screen` the area under it is saved and
// put back. Answers the position of the category of `side` named last while
// it was open, or 0.
int categories_editor(Side side, int top, int height, bool save_screen, int new_entry_position = 0);

}  // namespace velkor
