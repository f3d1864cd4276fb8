#pragma once

#include "values/types.h"
#include "xacts/register_editor.h"

namespace velkor {

// Keeps the lines that belong to an edited one in step: the other end of a
// transfer takes its amount, date and check number; a split's header or its
// parts follow, after the user agrees. `old_amount` is the edited line's
// amount before the edit.
void keep_linked_lines(RegisterEditor& editor, int line, int column, Money old_amount);

// A split part marked for deletion, or restored: the header's total may
// follow, as after a change of the part's amount. A transfer's other end is
// left as it is.
void keep_split_after_deletion(RegisterEditor& editor, int line);

// Takes a line's posting back, or posts it again, and in Confirm mode moves
// a confirmed line of the reconciled account out of or into the confirmed
// totals with it.
void unpost_editor_line(RegisterEditor& editor, XactLine& line);
void post_editor_line(RegisterEditor& editor, XactLine& line);

// A line that a write-back refused went back to what the register holds: in
// Confirm mode the confirmed totals follow it.
void recount_refused_line(RegisterEditor& editor, const RefusedLine& refused);

// Moves a line to a new date: the flag says whether it stays in its month.
void move_line_date(LineSlot& slot, DayDate date);

}  // namespace velkor
