#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "register/xact_line.h"

namespace velkor {

// The transactions an editor works on. The line list names them all, line n
// by entry n: a record number, negative while the line is marked for
// deletion, or kNoRecord for a line not yet in the register. At most 20 lines
// are held in memory, line n in slot (n - 1) mod 20 + 1; the others are read
// from the register when they are reached, and changed lines are written back
// (filed, posted and saved) before their memory is reused.

enum LineFlag : int {
    kLineMonthMoved = 0x01,  // the date moved to another month slot: filed again
    kLineChanged = 0x02,
    kLineDeleted = 0x04,    // an existing transaction marked for deletion
    kLineDateMoved = 0x08,  // the date changed within its month slot
    kLineNew = 0x80,        // not yet in the register
};

constexpr int kLineSlots = 20;

struct LineSlot {
    XactLine line = empty_line();
    int held = 0;  // the line number held, 0 for none
    int flags = 0;
};

// A line that a write-back could not file: as it was posted before, and the
// line itself, now as the register holds it (or, when new, held as deleted).
struct RefusedLine {
    XactLine posted;
    const XactLine* now;
};

struct LineTable {
    std::vector<std::int16_t> list;                   // entry of line n at n - 1
    std::array<LineSlot, kLineSlots + 1> slots = {};  // slot 0: the spare
    // The line being entered, 0 for none: it and the lines after it are not
    // complete, so they are never written back.
    int entry_line = 0;
    // Called after each write-back, with the lines it refused, for the
    // displays that show totals.
    std::function<void(const std::vector<RefusedLine>& refused)> written;
};

// A table over the given list; nothing is read yet.
LineTable make_line_table(std::vector<std::int16_t> list);

int line_count(const LineTable& table);
int line_slot_number(int line);
std::int16_t line_entry(const LineTable& table, int line);
bool entry_marked_deleted(std::int16_t entry);

// Line n (1 to the line count), read into memory when it is not there. When
// its slot holds another line that carries any flag, the changed lines are
// written back first. A line whose entry is kNoRecord starts as an empty new
// line. A line whose slot holds the line being entered is read into the spare
// slot instead; changes made there are written back like any other, before
// the spare takes another line.
LineSlot& line_slot(LineTable& table, int line);
XactLine& line_at(LineTable& table, int line);

// The line as memory holds it, in its slot or the spare; nullptr otherwise.
const LineSlot* held_slot(const LineTable& table, int line);
// Appends a new line (entry kNoRecord) and answers its number.
int add_line(LineTable& table);

// Marks line n for deletion or takes the mark back, in its kind, its flags
// and its list entry. The posting is the caller's. False (nothing changed)
// when the line already is, or is not, marked.
bool mark_line_deleted(LineTable& table, int line);
bool unmark_line_deleted(LineTable& table, int line);

// Lines marked for deletion, in the list and in memory.
int deleted_line_count(const LineTable& table);

// Writes back every changed line held in memory: files new lines and lines
// moved to another month (a group of a split header and its parts, or a
// transfer and its counterpart, together), takes deleted ones out of their
// month indexes, writes the changed records and saves the changed ledger
// records and the header. A line that filing refuses keeps its old place
// in the register; a refused new line stays in memory marked for deletion,
// no longer posted, so that the user may restore it and try again. When a
// line is about to be read into memory, the lines of a group that it
// continues (a split header and its parts, a transfer and its counterpart)
// wait for it, so that the group is filed in one call. Answers the number of
// lines refused.
int write_back(LineTable& table);

// After a write-back: the lines marked for deletion leave the list, the
// following ones move up, and memory holds the lines of the new numbering
// that it held before. Answers how many lines left.
int remove_deleted_lines(LineTable& table);

// The list as the caller gets it back: deleted entries made positive again
// when `restore_deleted` is set.
std::vector<std::int16_t> line_list(const LineTable& table, bool restore_deleted);

}  // namespace velkor
