#pragma once

#include <string_view>

#include "register/xact_line.h"

namespace velkor {

// The columns of the transaction list, as the entry redraws them.
enum class LineColumn {
    Account = 1,
    Date,
    Confrm,
    Payee,
    Category,
    ChkNum,
    Amount,
    Memo,
};

// What the step machine needs of the list it fills (the register editor's
// line list in Enter mode, or a test's own). Lines are numbered from 1.
//
// The line being entered is posted to the ledger from its Comment step on
// (after its amount was accepted); every line before it is posted. The
// machine takes a line's posting back itself when it backs up into the
// Amount step or drops a posted line.
class EntryLines {
  public:
    virtual ~EntryLines() = default;

    // Line n, for n from 1 to the line being entered. The reference is good
    // until the next call.
    virtual XactLine& line(int n) = 0;
    // Line n becomes the line being entered: a new empty line when the list
    // ends before it, and shown in the list.
    virtual void enter_line(int n) = 0;
    // Line n, the last one, leaves the list (it was never filed).
    virtual void drop_line(int n) = 0;
    virtual void draw_cell(int n, LineColumn column) = 0;
    // The status area above the prompt line; empty clears it.
    virtual void show_status(std::string_view text) = 0;
};

}  // namespace velkor
