/*
 * Shows a list of transactions in a scroll box and carries it from opening to write-back.
 * editor_open makes the line table, editor_show puts up the window, editor_run passes keys to the
 * hooks installed in the box, and editor_close takes the window down and saves. The hooks find
 * their editor through the box's owner pointer, and the table's write-back callback refers to it
 * too, so an editor must stay at one address while in use. Deleted lines stay in the table with a
 * negative entry until settle_deletions makes the final list.
 */
#include "xacts/editor/register_editor.h"

#include <algorithm>

#include "context/messages.h"
#include "platform/termination.h"
#include "register/ledger.h"
#include "register/recent_xacts.h"
#include "register/register_save.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/message_box.h"
#include "ui/reversed_colours.h"
#include "ui/screen.h"
#include "ui/scroll_registry.h"
#include "ui/windows.h"
#include "values/text.h"
#include "xacts/editor/cell_editor.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {

namespace {

constexpr int kWidth = 78;  // inside the frame
constexpr int kEnterTop = 13;
// Enter mode shows this many lines whatever the length of the list; the other modes fit the window
// to the list, up to kListVisible.
constexpr int kEnterVisible = 7;
constexpr int kListVisible = 19;

// Relies on set_up_box having stored the editor as the box's owner.
RegisterEditor& editor_of(ScrollBox& box) { return *static_cast<RegisterEditor*>(box.owner); }

// Works on a copy of the box that starts one row higher and is one row taller, so that the frame
// takes in the heading row while the real box keeps its measures. In Enter mode the box has top 14
// and 7 lines, the copy top 13 and 8.
void draw_frame(RegisterEditor& editor) {
    ScrollBox outline = editor.box;
    outline.top -= 1;
    outline.visible += 1;
    scroll_frame(outline);
}

void draw_own_frame(ScrollBox& box) { draw_frame(editor_of(box)); }

void draw_heading(const RegisterEditor& editor) {
    put_str(editor.box.top, editor.box.left + 1, role_attr(role::Frame),
            fit(heading_line(editor.mode), kWidth));
}

void draw_list_line(ScrollBox& box, int line, int row, int screen_column, int attr) {
    RegisterEditor& editor = editor_of(box);
    // Rows past the end of the list are blanked, so nothing drawn there earlier remains.
    if (line > line_count(editor.table)) {
        put_str(row, screen_column, static_cast<std::uint8_t>(attr), spaces(kWidth));
        return;
    }
    const LineSlot& slot = line_slot(editor.table, line);
    const std::string text =
        fit(line_text(slot.line, editor.mode, editor_print_state(editor, line)), kWidth);
    put_str(row, screen_column, static_cast<std::uint8_t>(attr), text);
    // The whole line is drawn first; the current cell is then drawn over it in its own colour,
    // only on the cursor's line of an active box.
    if (!box.active || line != box.line || box.mode != ScrollMode::Cell) return;
    const ColumnSpec& layout = column_spec(box.column);
    // A deleted line is highlighted across 77 characters instead of one cell. Columns count from
    // 1, hence the -1 both on the screen and in the text.
    const int at = slot.line.kind < 0 ? 1 : layout.start;
    const int width = slot.line.kind < 0 ? kWidth - 1 : layout.width;
    put_str(row, screen_column + at - 1, static_cast<std::uint8_t>(scroll_current_attr()),
            text.substr(at - 1, width));
}

// In Enter mode the list reaches only the lines before the one being entered.
bool can_select(ScrollBox& box, int line, int) {
    const RegisterEditor& editor = editor_of(box);
    return editor.entry_line == 0 || line < editor.entry_line;
}

// Stays put without a beep on the last line, or when the next one is the line being entered.
void move_down(RegisterEditor& editor) {
    ScrollBox& box = editor.box;
    if (box.line < box.lines && can_select(box, box.line + 1, box.column))
        scroll_set_current(box, box.line + 1, box.column);
}

void on_character(ScrollBox& box, int key_class, char ch) {
    RegisterEditor& editor = editor_of(box);
    if (key_class == key::Esc) {
        // An editor reached from Enter mode closes at once, without the write-back and the
        // question about deletions in editor_may_leave.
        if (editor.from_entry || editor_may_leave(editor)) *box.done = true;
        return;
    }
    if (key_class == key::Enter) {
        if (enter_on_cell(editor)) move_down(editor);
        return;
    }
    // The cast keeps characters above 127, which are negative where char is signed, from being
    // taken for control characters.
    if (static_cast<unsigned char>(ch) < ' ') return beep();
    edit_current_cell(editor, ch);
}

// The paste lists of the entry window follow the cell under the cursor.
void tell_paste_lists(RegisterEditor& editor) {
    paste_column_changed(editor.box.column);
    tell_paste_account(line_at(editor.table, editor.box.line).account);
}

// In the entry window's Edit mode the cursor moves here, so that the paste
// lists hear of each move.
bool move_in_entry_window(RegisterEditor& editor, int key_class) {
    ScrollBox& box = editor.box;
    int step = 0;
    switch (key_class) {
        case key::Up:
        case key::Down:
            scroll_move(box, key_class);
            tell_paste_lists(editor);
            return true;
        case key::Tab:
        case key::Right:
            step = 1;
            break;
        case key::ShiftTab:
        case key::Left:
            step = -1;
            break;
        default:
            return false;
    }
    // The move stays within the line: Left from column 1 gives 0, which beeps instead of going on
    // to the line above. The key counts as handled all the same.
    const int column = box.column + step;
    if (column < 1 || column > kEditorColumns) {
        beep();
    } else {
        scroll_set_current(box, box.line, column);
        tell_paste_lists(editor);
    }
    return true;
}

// False means the key has been dealt with here; true leaves it to the scroll box. In the entry
// window's Edit mode the cursor keys are taken first, so that the paste lists are told.
bool on_key(ScrollBox& box, int key_class) {
    RegisterEditor& editor = editor_of(box);
    if (editor.from_entry && move_in_entry_window(editor, key_class)) return false;
    switch (key_class) {
        case key::Del:
            // Moving on after a deletion lets repeated Del mark one line after another; a refused
            // deletion leaves the cursor where it is.
            if (delete_editor_line(editor, box.line)) move_down(editor);
            return false;
        case key::Ins:
            undelete_editor_line(editor, box.line);
            return false;
        case key::Help:
            cell_options(editor);
            return false;
        case key::CtrlL:
            pick_replacement(editor);
            return false;
        case key::PgUp:
        case key::PgDn:
        case key::Home:
        case key::End:
            scroll_move(box, key_class);
            return false;
    }
    return true;
}

void set_up_box(RegisterEditor& editor, int top, int visible) {
    ScrollBox& box = editor.box;
    // Everything in the box is reset, so the starting place and the title must be set after this
    // call.
    box = ScrollBox{};
    box.top = top + 1;  // the heading row
    box.left = 1;
    box.width = kWidth;
    box.visible = visible;
    // An empty list still gets one line, which draw_list_line shows as blank.
    box.lines = std::max(1, line_count(editor.table));
    box.columns = kEditorColumns;
    for (int column = 1; column <= kEditorColumns; ++column)
        box.column_at[column] = column_spec(column).start;
    box.mode = ScrollMode::Cell;
    box.column = mode_first_column(editor.mode);
    box.permissions = kPermitAllPages;
    box.active = true;
    // The box's own frame is off because it would leave out the heading row; draw_own_frame draws
    // the larger one.
    box.framed = false;
    box.draw_own_frame = draw_own_frame;
    box.draw_line = draw_list_line;
    box.selectable = can_select;
    box.char_hook = on_character;
    box.key_hook = on_key;
    box.owner = &editor;
}

void start_at(ScrollBox& box, const EditorPlace& place) {
    box.line = std::clamp(place.line, 1, box.lines);
    box.first = std::clamp(place.first, std::max(1, box.line - box.visible + 1), box.line);
}

// Lines of the list handed back: a deleted transaction leaves its account's
// recent list and its entry is made positive again.
std::vector<std::int16_t> settle_deletions(RegisterEditor& editor) {
    LineTable& table = editor.table;
    for (int n = 1; n <= line_count(table); ++n) {
        const std::int16_t entry = line_entry(table, n);
        if (!entry_marked_deleted(entry)) continue;
        const XactLine& line = line_at(table, n);
        // The entry of a deleted line is negative, so the sign is turned to name the transaction:
        // -57 is forgotten as 57.
        forget_recent(line.account, -entry);
    }
    return line_list(table, true);
}

}  // namespace

void editor_open(RegisterEditor& editor, const EditorRequest& request) {
    editor.request = request;
    editor.mode = request.mode;
    editor.table = make_line_table(request.list);
    // One more than the number of lines, because lines are numbered from 1 and index the vector
    // directly; element 0 goes unused.
    if (editor.mode == EditorMode::PrintChecks)
        editor.print_states.assign(editor.table.list.size() + 1, PrintState::None);
    editor_show(editor);
}

namespace {

// After a write-back: lines that filing refused are back to what the register
// holds, so the totals shown follow them, and the lines are drawn again.
void refresh_totals(RegisterEditor& editor, const std::vector<RefusedLine>& refused) {
    for (const RefusedLine& line : refused) {
        recount_refused_line(edited_lines(editor), line);
        refresh_paste_account(line.posted.account);
        // A refused line may have returned to another account than the one it was posted to, and
        // then the paste lists need both refreshed.
        if (line.now->account != line.posted.account) refresh_paste_account(line.now->account);
    }
    // The totals are put right even when no window is open; only the drawing is skipped.
    if (editor.window == 0) return;
    if (!refused.empty()) scroll_draw(editor.box);
    if (editor.mode == EditorMode::Confirm && editor.request.confirm.draw_statement)
        editor.request.confirm.draw_statement();
}

}  // namespace

// Can be called again on the same table: the flags are reset, the callback is installed anew and a
// new window is opened. The box is set up before the place and title are applied, since setting it
// up clears both.
void editor_show(RegisterEditor& editor) {
    const EditorRequest& request = editor.request;
    editor.changed = false;
    editor.done = false;
    editor.table.written = [&editor](const std::vector<RefusedLine>& refused) {
        refresh_totals(editor, refused);
    };
    const bool entering = editor.mode == EditorMode::Enter;
    const int top = entering ? kEnterTop : 1;
    // Outside Enter mode an empty list gives 1 line, 12 lines give 12 and 40 give 19.
    const int visible =
        entering ? kEnterVisible : std::clamp(line_count(editor.table), 1, kListVisible);
    // The extra row holds the heading.
    editor.window = open_window(top + 1, visible + 1, 2, kWidth, true);
    set_up_box(editor, top, visible);
    if (request.place) start_at(editor.box, *request.place);
    editor_set_title(editor);
    scroll_register(editor.box);
    draw_heading(editor);
    scroll_draw(editor.box);
    if (editor.mode == EditorMode::Confirm && request.confirm.draw_statement)
        request.confirm.draw_statement();
}

void editor_run(RegisterEditor& editor) {
    // The mouse mode in force before is kept and put back when the keys end, so the caller's
    // setting survives.
    const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    scroll_run(editor.box, editor.done);
    set_mouse_mode(mouse_mode);
    // Written back to the caller's own object, so the next editor opened with it starts where this
    // one was left.
    if (editor.request.place) *editor.request.place = {editor.box.line, editor.box.first};
}

void editor_close(RegisterEditor& editor) {
    scroll_drop(editor.box);
    if (editor.window) close_window(editor.window, true);
    // Cleared before the write-back below, whose callback would otherwise draw in the window just
    // closed.
    editor.window = 0;
    // Written and saved only when a cell was changed or a line was deleted or restored since
    // editor_show. The write-back in editor_may_leave does not save by itself.
    if (editor.request.write_back && line_count(editor.table) > 0 && editor.changed) {
        write_back(editor.table);
        save_changes();
    }
}

// The request's title counts only in Enter mode and only when it is not empty. The frame is
// redrawn because the title is shown there.
void editor_set_title(RegisterEditor& editor) {
    const bool own_title = editor.mode == EditorMode::Enter && !editor.request.title.empty();
    editor.box.title =
        own_title ? editor.request.title : std::string(mode_title(editor.mode, editor.from_entry));
    draw_frame(editor);
}

// A line outside the vector has state None. Since editor_open fills the vector only for Print
// Checks, the other modes can ask as well.
PrintState editor_print_state(const RegisterEditor& editor, int line) {
    if (line < 0 || line >= static_cast<int>(editor.print_states.size())) return PrintState::None;
    return editor.print_states[line];
}

void editor_draw_line(RegisterEditor& editor, int line) {
    ScrollBox& box = editor.box;
    if (line < box.first || line >= box.first + box.visible || line > box.lines) return;
    scroll_draw_line(box, line);
}

// Made anew for each call from the editor's present mode and request. The redraw function refers
// to the editor, so the result must not outlive it.
EditedLines edited_lines(RegisterEditor& editor) {
    return EditedLines{.table = editor.table,
                       .mode = editor.mode,
                       .confirm_account = editor.request.confirm.account,
                       .count_confirmed = editor.request.confirm.count_confirmed,
                       .redraw = [&editor](int line) { editor_draw_line(editor, line); },
                       .alert = beep};
}

bool editor_may_leave(RegisterEditor& editor) {
    if (editor.request.write_back) {
        // A line that filing refused went back to what the register holds.
        write_back(editor.table);
    }
    // Counted after the write-back, which may have put refused lines back.
    const int deleted = deleted_line_count(editor.table);
    if (deleted == 0 || !editor.request.ask_about_deletions) return true;
    beep();
    const int choice =
        message_box(0, "",
                    "Escaping now will permanently delete the " + std::to_string(deleted) +
                        " transaction(s) marked for deletion.",
                    {"%DDelete transactions", "%ERe-examine transactions"});
    // 0 is the first button, Delete transactions; with another answer the editor stays open and
    // the message explains how to restore a line.
    if (choice == 0) return true;
    report_message(
        "You will be returned to transaction-edit mode. To\nun-delete a transactions marked for "
        "deletion place\nthe cursor on the transaction and strike <Ins>.");
    return false;
}

std::vector<std::int16_t> run_register_editor(const EditorRequest& request) {
    RegisterEditor editor;
    editor_open(editor, request);
    // Ended meanwhile, the editor keeps what leaving it would keep.
    const TerminationWayOut way_out([&editor] {
        // This way out asks nothing: lines marked for deletion are settled as deleted, as if the
        // user had agreed. way_out is declared after the editor and so is destroyed before it,
        // which keeps the reference it holds valid.
        if (editor.request.write_back) write_back(editor.table);
        settle_deletions(editor);
        save_changes();
    });
    editor_run(editor);
    // The list is a separate vector, so closing the editor afterwards does not alter what is
    // returned.
    std::vector<std::int16_t> list = settle_deletions(editor);
    editor_close(editor);
    return list;
}

}  // namespace velkor
