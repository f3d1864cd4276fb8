/*
 * Hosts the step machine inside a register editor and switches between entering a line and editing
 * the ones above it. The machine reaches the line table through an adapter, which redraws lines
 * and flags them as changed. When it asks to leave, the editor runs until Esc, deleted lines are
 * taken out, the batch's line numbers are shifted to match, and the machine is run again on the
 * same batch. Other endings close the editor and return its list.
 */
#include "xacts/entry/enter_window.h"

#include <algorithm>

#include "platform/termination.h"
#include "register/register_save.h"
#include "transactions/entry_abandon.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "values/text.h"
#include "xacts/editor/register_editor.h"
#include "xacts/entry/entry_machine.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {

namespace {

constexpr int kStatusRow = 23;

// The step machine's view of the editor's lines.
class EditorEntryLines : public EntryLines {
  public:
    explicit EditorEntryLines(RegisterEditor& editor) : editor_(editor) {}

    XactLine& line(int n) override { return line_at(editor_.table, n); }

    void enter_line(int n) override {
        LineTable& table = editor_.table;
        // The table grows until line n exists, so the machine can move to the next line without
        // adding it first.
        while (line_count(table) < n)
            add_line(table);
        table.entry_line = n;
        editor_.entry_line = n;
        line_slot(table, n);
        editor_.changed = true;
        show_entry_line();
    }

    void drop_line(int n) override {
        LineTable& table = editor_.table;
        // Removal is a pop from the end, so a line that is not the last is left alone.
        if (n != line_count(table)) return;
        LineSlot& slot = table.slots[line_slot_number(n)];
        // The slot may hold another line by now; it is emptied only if it still holds this one.
        if (slot.held == n) slot = LineSlot{};
        table.list.pop_back();
        editor_.box.lines = std::max(1, line_count(table));
        scroll_draw(editor_.box);
    }

    void draw_cell(int n, LineColumn) override {
        line_slot(editor_.table, n).flags |= kLineChanged;
        editor_.changed = true;
        editor_draw_line(editor_, n);
    }

    void show_status(std::string_view text) override {
        put_str(kStatusRow, 1, role_attr(role::Normal), fit(text, 80));
    }

    // The list scrolled so that the entry line shows, the cursor on it.
    void show_entry_line() {
        ScrollBox& box = editor_.box;
        box.lines = std::max(1, line_count(editor_.table));
        box.line = std::clamp(editor_.entry_line, 1, box.lines);
        box.column = kAccountColumn;
        scroll_to(box, std::max(1, box.line - box.visible + 1));
        scroll_draw(box);
    }

  private:
    RegisterEditor& editor_;
};

// Lines before `line` that are marked for deletion.
int deleted_before(const LineTable& table, int line) {
    int count = 0;
    for (int n = 1; n < line && n <= line_count(table); ++n) {
        const LineSlot* slot = held_slot(table, n);
        // A mark can sit in the list entry or, for a line held in a slot, as a negative kind; a
        // line with both counts once.
        if (entry_marked_deleted(line_entry(table, n)) || (slot && slot->line.kind < 0)) ++count;
    }
    return count;
}

void set_sub_mode(RegisterEditor& editor, bool editing) {
    editor.mode = editing ? EditorMode::Edit : EditorMode::Enter;
    editor.from_entry = editing;
    editor_set_title(editor);
    set_paste_edit_mode(editing);
}

// The lines above the entry line in Edit mode until Esc; then the lines
// deleted meanwhile leave the batch and the entry resumes.
void edit_previous_lines(RegisterEditor& editor, EntryBatch& batch, EditorEntryLines& lines) {
    ScrollBox& box = editor.box;
    if (batch.line <= 1) return beep();
    set_sub_mode(editor, true);
    lines.show_status({});
    // Leaving by cursor lands on the line just above the entry line; otherwise the first line on
    // screen is taken, if it lies above the entry line.
    const int first = batch.left_by_cursor ? batch.line - 1 : std::min(box.first, batch.line - 1);
    scroll_set_current(box, first, kAccountColumn);
    paste_column_changed(kAccountColumn);
    editor.done = false;
    scroll_run(box, editor.done);
    if (deleted_line_count(editor.table) > 0) {
        write_back(editor.table);
        const int removed = deleted_before(editor.table, batch.line);
        const int split_removed = deleted_before(editor.table, batch.split_header);
        remove_deleted_lines(editor.table);
        batch.line -= removed;
        batch.split_header -= split_removed;
        // The entry line itself no longer exists, so a fresh line starts at the account step with
        // nothing posted.
        if (batch.line > line_count(editor.table)) {
            batch.step = EntryStep::Account;
            batch.line_posted = false;
        }
    }
    set_sub_mode(editor, false);
    lines.enter_line(batch.line);
}

}  // namespace

EnteredBatch run_entry_window(EntryBatch& batch, const std::vector<std::int16_t>& carried) {
    RegisterEditor editor;
    EditorRequest request;
    request.mode = EditorMode::Enter;
    request.list = carried;
    request.title = batch.title;
    editor_open(editor, request);
    open_paste_buttons(false);
    EditorEntryLines lines(editor);
    lines.enter_line(batch.line);
    // Ended meanwhile, the window files what is complete, as closing it does.
    const TerminationWayOut way_out([&editor, &batch] {
        abandon_entry(editor.table, batch);
        editor.table.entry_line = 0;
        editor.entry_line = 0;
        write_back(editor.table);
        save_changes();
    });
    EnteredBatch result;
    for (;;) {
        result.end = run_entry(batch, lines);
        if (result.end != EntryEnd::LeaveForEdit) break;
        edit_previous_lines(editor, batch, lines);
    }
    close_paste_buttons();
    lines.show_status({});
    editor.table.entry_line = 0;
    editor_close(editor);
    // Read after the close, once the lines have been written back.
    result.list = line_list(editor.table, false);
    return result;
}

}  // namespace velkor
