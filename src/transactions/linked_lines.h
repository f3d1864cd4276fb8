#pragma once

#include <functional>

#include "transactions/editor_columns.h"
#include "transactions/line_table.h"
#include "values/types.h"

namespace velkor {

// The editor's lines as the rules that keep linked lines in step see them.
struct EditedLines {
    LineTable& table;
    EditorMode mode = EditorMode::Edit;
    // Confirm mode: the account being reconciled, and how a confirmed line of
    // it joins (+1) or leaves (-1) the confirmed totals.
    int confirm_account = 0;
    void (*count_confirmed)(const XactLine& line, int sign) = nullptr;
    // The screen's part: a line changed to follow the edited one is drawn
    // again, and an alert sounds before asking whether a split follows.
    std::function<void(int line)> redraw;
    std::function<void()> alert;
};

// Keeps the lines that belong to an edited one in step: the other end of a
// transfer takes its amount, date and check number; a split's header or its
// parts follow, after the user agrees. `old_amount` is the edited line's
// amount before the edit.
void keep_linked_lines(const EditedLines& lines, int line, int column, Money old_amount);

// A split part marked for deletion, or restored: the header's total may
// follow, as after a change of the part's amount. A transfer's other end is
// left as it is.
void keep_split_after_deletion(const EditedLines& lines, int line);

// Takes a line's posting back, or posts it again, and in Confirm mode moves
// a confirmed line of the reconciled account out of or into the confirmed
// totals with it.
void unpost_editor_line(const EditedLines& lines, XactLine& line);
void post_editor_line(const EditedLines& lines, XactLine& line);

// A line that a write-back refused went back to what the register holds: in
// Confirm mode the confirmed totals follow it.
void recount_refused_line(const EditedLines& lines, const RefusedLine& refused);

// Moves a line to a new date: the flag says whether it stays in its month.
void move_line_date(LineSlot& slot, DayDate date);

}  // namespace velkor
