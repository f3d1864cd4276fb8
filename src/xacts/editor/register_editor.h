#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "transactions/editor_columns.h"
#include "transactions/line_table.h"
#include "transactions/linked_lines.h"
#include "ui/scroll_box.h"

namespace velkor {

// The register editor: a list of transactions, one line each, in a scroll
// box of eight columns. The user changes the cells the rules allow, deletes
// and restores lines; changes are posted at once and written back to the
// register as lines leave memory and when the editor closes.

// What reconciliation gives the editor in Confirm mode.
struct ConfirmHooks {
    int account = 0;  // the account being reconciled
    // The text a one-keystroke confirmation stores.
    std::string (*confirmation)() = nullptr;
    // A confirmed line of the reconciled account joins (+1) or leaves (-1)
    // the confirmed totals.
    void (*count_confirmed)(const XactLine& line, int sign) = nullptr;
    // Draws the statement line again.
    void (*draw_statement)() = nullptr;
};

// Prints a check for a line in Print Checks mode; true when it was printed.
using PrintCheckHook = bool (*)(const XactLine& line);

// Where the cursor is: its line and the first line shown.
struct EditorPlace {
    int line = 1;
    int first = 1;
};

struct EditorRequest {
    EditorMode mode = EditorMode::Edit;
    std::vector<std::int16_t> list;
    bool write_back = true;           // write back and save at the end
    bool ask_about_deletions = true;  // leaving asks before deletions become final
    ConfirmHooks confirm;
    PrintCheckHook print_check = nullptr;
    // When given, where the cursor starts; it is told where the user left it.
    EditorPlace* place = nullptr;
    // In Enter mode, a title in place of the mode's.
    std::string title;
};

struct RegisterEditor {
    EditorRequest request;
    EditorMode mode = EditorMode::Edit;
    bool from_entry = false;  // Edit mode reached from Enter mode
    LineTable table;
    ScrollBox box;
    int window = 0;
    bool changed = false;
    bool done = false;
    // Enter mode: the line being entered, which the list cannot reach.
    int entry_line = 0;
    // Print Checks mode: the state of each line's check, by line number.
    std::vector<PrintState> print_states;
};

// Runs the editor on the request's lines until the user leaves it; answers
// the list as it ends (deleted entries made positive again when the user
// chose to delete them).
std::vector<std::int16_t> run_register_editor(const EditorRequest& request);

// The editor's pieces, for the modes that share its window. editor_open
// makes the table from the request's list and shows it; editor_show opens
// the window again on the table as it is; editor_run takes keys until the
// user leaves.
void editor_open(RegisterEditor& editor, const EditorRequest& request);
void editor_show(RegisterEditor& editor);
void editor_run(RegisterEditor& editor);
void editor_close(RegisterEditor& editor);
void editor_draw_line(RegisterEditor& editor, int line);
void editor_set_title(RegisterEditor& editor);
PrintState editor_print_state(const RegisterEditor& editor, int line);

// The editor's lines for the rules that keep linked lines in step; a line
// they change is drawn again in the editor's window.
EditedLines edited_lines(RegisterEditor& editor);

// Applies a value to a cell as if typed there: resolves, parses and posts
// it, and keeps the linked lines (a transfer's partner, a split's header and
// parts) in step. False, after telling the user why, when the value is not
// taken.
bool apply_cell(RegisterEditor& editor, int line, int column, std::string_view text);

// Del and Ins on a line: false (after a beep) when it already is, or is not,
// marked for deletion.
bool delete_editor_line(RegisterEditor& editor, int line);
bool undelete_editor_line(RegisterEditor& editor, int line);

// Esc outside Enter mode: writes back, asks about the deletions; true when
// the editor may close.
bool editor_may_leave(RegisterEditor& editor);

}  // namespace velkor
