/*
 * Edits the register cell under the editor's box. After a refusal check, run_cell_editor
 * alternates read_cell and apply_cell until the value is taken or the user cancels or asks for a
 * list. Enter on a print cell or an unconfirmed confirm cell acts at once instead. Typed, picked
 * and confirming values all go through apply_cell, while cell_options turns its choices into
 * pushed keys or opens the editors for new names.
 */
#include "xacts/editor/cell_editor.h"

#include "context/messages.h"
#include "register/ledger.h"
#include "register/name_lookup.h"
#include "register/record_io.h"
#include "setup/accounts_editor.h"
#include "setup/categories_editor.h"
#include "setup/ledger_pick_source.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/pick_list.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/text.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {

namespace {

constexpr int kCommentRow = 23;  // the field help takes the row below
constexpr int kCommentWidth = 70;
constexpr const char* kEditHint = "; <ENTER> to edit; or type over.";

XactLine& current_line(RegisterEditor& editor) { return line_at(editor.table, editor.box.line); }

// Empty when the cell may be edited; otherwise the reason, which callers show to the user.
std::string_view current_refusal(RegisterEditor& editor) {
    return refusal_text(current_line(editor), editor.box.column, editor.mode, ledger().read_only);
}

// A confirmation of blanks counts as none, which is how typing a space unconfirms a transaction.
bool is_confirmed(const XactLine& line) { return !trim(line.confirmation).empty(); }

// The cell's value as the cell editor starts from it.
std::string editable_text(RegisterEditor& editor, int column) {
    const XactLine& line = current_line(editor);
    switch (column) {
        case kDateColumn:
            return trim(date_text(line.date, kDateStyleNumeric));
        case kAmountColumn:
            // The empty picture gives a form without "$" or padding that money_parse can read
            // back: 1250 becomes "12.50" and -5 becomes "-.05".
            return money_text(line.amount, "");
        case kMemoColumn: {
            std::string text;
            // Comment number 0 means there is no comment, so nothing is read and the text stays
            // empty. Blanks at the start of a comment are kept.
            if (line.comment != 0) read_comment(line.comment, text);
            return trim_right(text);
        }
        default:
            return trim(cell_text(line, column, editor.mode));
    }
}

bool lists_names(int column) { return column == kAccountColumn || column == kCategoryColumn; }

// One run of the field editor on the cell, or on the comment prompt, from
// its value or, `reopened`, from text refused before; false when it was
// cancelled. A list request opens the pick list instead.
bool read_cell(RegisterEditor& editor, int column, std::string& text, bool reopened, char first,
               int& request) {
    const ColumnSpec& layout = column_spec(column);
    FieldSpec field;
    if (column == kMemoColumn) {
        field.row = kCommentRow;
        field.column = 1;
        field.prompt = "Comment: ";
        field.prompt_attr = role_attr(role::Normal);
        field.width = kCommentWidth;
    } else {
        // Other columns are edited in place on the register line; only the memo has a prompt row
        // of its own, as its text may be wider than the cell.
        scroll_cell_position(editor.box, field.row, field.column);
        field.width = layout.width;
    }
    if (reopened) {
        edit_in_place(field, text);
    } else {
        field.initial = text;
    }
    field.text_field = column != kAmountColumn;
    // The list request is offered only where pick_replacement has names to list.
    field.permissions = kRequestUpDown | (lists_names(column) ? kRequestList : 0);
    field.help = std::string(layout.help);
    // The character that started the edit is pushed back so that the field editor reads it as its
    // first keystroke. The cast keeps codes above 127 from turning negative.
    if (first != 0) push_key(key::Char, static_cast<unsigned char>(first));
    std::string result;
    edit_field(field, result, request);
    // Clears the prompt row even after a cancel. An edited cell is restored by the caller, which
    // redraws its line.
    if (column == kMemoColumn) put_str(kCommentRow, 1, role_attr(role::Normal), spaces(80));
    // Leaves before text is assigned, so a cancelled edit does not touch the caller's value.
    if (request == kRequestCancelRestore) return false;
    text = result;
    return true;
}

void run_cell_editor(RegisterEditor& editor, char first) {
    const int line = editor.box.line;
    const int column = editor.box.column;
    std::string text = editable_text(editor, column);
    // When apply_cell returns false, the loop opens the field again with the refused text, so the
    // user can correct it instead of starting over.
    for (bool reopened = false;; reopened = true) {
        int request = kRequestNone;
        const bool accepted = read_cell(editor, column, text, reopened, first, request);
        // The starting character belongs to the first run only; kept, it would be typed again into
        // each reopened field.
        first = 0;
        editor_draw_line(editor, line);
        if (!accepted) return;
        // Text typed before the list request is dropped; the pick starts from the value in the
        // table.
        if (request == kRequestList) return pick_replacement(editor);
        if (apply_cell(editor, line, column, text)) return;
    }
}

void confirm_at_once(RegisterEditor& editor) {
    const ConfirmHooks& hooks = editor.request.confirm;
    // Without a confirmation hook the cell gets "ok".
    const std::string text = hooks.confirmation ? hooks.confirmation() : std::string("ok");
    apply_cell(editor, editor.box.line, kConfirmColumn, text);
}

// The check of the current line: "ACTIVE" while it prints, " DONE " once
// printed; a check not printed leaves the state as it was.
void print_check_of(RegisterEditor& editor) {
    const int line = editor.box.line;
    const XactLine& shown = line_at(editor.table, line);
    // A negative kind marks a deleted transaction. The test is needed here because enter_on_cell
    // comes to printing without asking for a refusal.
    if (shown.kind < 0) {
        report_error("Cannot print deleted transaction.");
        return;
    }
    if (!editor.request.print_check) return beep();
    PrintState& state = editor.print_states.at(line);
    // Kept so that a failed print of a check already printed goes back to Printed, not to an
    // unprinted state.
    const PrintState before = state;
    state = PrintState::Printing;
    // Drawn before the call so that the printing state shows while print_check runs.
    editor_draw_line(editor, line);
    // The callback gets a copy, so a change to the table's line while it runs does not alter the
    // check being printed.
    const XactLine printing = shown;
    state = editor.request.print_check(printing) ? PrintState::Printed : before;
    editor_draw_line(editor, line);
}

bool on_print_cell(const RegisterEditor& editor) {
    return editor.mode == EditorMode::PrintChecks && editor.box.column == kConfirmColumn;
}

bool on_unconfirmed_confirm_cell(RegisterEditor& editor) {
    return editor.mode == EditorMode::Confirm && editor.box.column == kConfirmColumn &&
           !is_confirmed(current_line(editor));
}

// The order of the tests matters: deletion comes before everything, and the print cell before the
// refusal, because a check can be printed from a cell that refuses editing.
std::string options_help(RegisterEditor& editor, std::string_view refusal) {
    const XactLine& line = current_line(editor);
    const int column = editor.box.column;
    if (line.kind < 0) return "A deleted transaction cannot be edited.";
    if (on_print_cell(editor)) return "Strike <Enter> to print check for this transaction.";
    if (!refusal.empty()) return std::string(refusal);
    if (on_unconfirmed_confirm_cell(editor)) return "Strike <Enter> to confirm this transaction.";
    if (column == kConfirmColumn && is_confirmed(line))
        return std::string("Type 'space' <Enter> to unconfirm this transaction.") + kEditHint;
    return std::string(column_spec(column).help) + kEditHint;
}

// Each text must start with "<Enter>", since cell_options recognises the edit item by it.
std::string edit_choice(RegisterEditor& editor) {
    if (on_print_cell(editor)) return "<Enter> to print check";
    if (on_unconfirmed_confirm_cell(editor)) return "<Enter> to confirm xact";
    return "<Enter> character-edit mode";
}

void define_entries(RegisterEditor& editor) {
    if (editor.box.column == kAccountColumn) {
        accounts_editor(2, 23, true, new_entry_position(NameTable::Accounts));
    } else {
        // The transaction's side picks the table: deposits define new income categories, other
        // kinds new expense categories.
        const bool income = is_deposit_side(current_line(editor).kind);
        const Side side = income ? Side::Income : Side::Expense;
        categories_editor(side, 2, 23, true,
                          new_entry_position(income ? NameTable::Incomes : NameTable::Expenses));
    }
    scroll_draw(editor.box);
}

// What paste_pick needs to find the cell again, carried through the pick list's owner pointer.
struct PickTarget {
    RegisterEditor* editor = nullptr;
    int line = 0;
    int column = 0;
};

bool paste_pick(PickList& list, std::string_view, int number) {
    const PickTarget& target = *static_cast<PickTarget*>(list.owner);
    // The picked entry's number is applied as text, through the same path as a typed value.
    apply_cell(*target.editor, target.line, target.column, std::to_string(number));
    return false;
}

}  // namespace

void edit_current_cell(RegisterEditor& editor, char first) {
    const std::string_view refusal = current_refusal(editor);
    if (!refusal.empty()) return report_warning(refusal);
    run_cell_editor(editor, first);
}

// True after the print or confirm action, even when no check was printed; false after a refusal or
// a character edit. Printing is tested first so that a refusal to edit does not block it.
bool enter_on_cell(RegisterEditor& editor) {
    if (on_print_cell(editor)) {
        print_check_of(editor);
        return true;
    }
    const std::string_view refusal = current_refusal(editor);
    if (!refusal.empty()) {
        report_warning(refusal);
        return false;
    }
    if (on_unconfirmed_confirm_cell(editor)) {
        confirm_at_once(editor);
        return true;
    }
    run_cell_editor(editor, 0);
    return false;
}

void cell_options(RegisterEditor& editor) {
    const std::string_view refusal = current_refusal(editor);
    const bool deleted = current_line(editor).kind < 0;
    // The print cell keeps its Enter item although its text may be refused for editing.
    const bool editable = refusal.empty() || on_print_cell(editor);
    std::vector<std::string> items;
    if (editable) items.push_back(edit_choice(editor));
    if (editor.box.column == kAccountColumn) items.push_back("Define new account(s)");
    if (editor.box.column == kCategoryColumn) items.push_back("Define new categories");
    std::string legend = "D-delete transaction;I-undelete transaction";
    // Only one of the two is permitted: undelete on a deleted transaction, delete on any other.
    int permissions = (deleted ? kRequestInsert : kRequestDelete) | kPermitSpaceBar;
    if (editor.from_entry) {
        legend += ";Q-return to enter mode";
        permissions |= kRequestEscape;
    }
    const OptionResult chosen = option_window(1, permissions, "", kCentred, kCentred,
                                              options_help(editor, refusal), items, legend);
    // No item was chosen. Delete, undelete and escape are passed on as keys for the editor's key
    // handling; other ways out of the window do nothing.
    if (chosen.item == 0) {
        if (chosen.request == kRequestDelete || chosen.request == kRequestInsert ||
            chosen.request == kRequestEscape)
            push_key(chosen.key_class, 0);
        return;
    }
    const std::string& item = items[chosen.item - 1];
    // The item is told by its text because its number varies: on an account cell "Define new
    // account(s)" is item 2, but item 1 when a refusal has removed the edit item.
    if (item.starts_with("<Enter>")) {
        push_key(key::Enter, 0);
    } else {
        define_entries(editor);
    }
}

void pick_replacement(RegisterEditor& editor) {
    const int column = editor.box.column;
    if (!lists_names(column))
        return report_warning("List available for accounts and categories only.");
    // Checked here as well, since this function can be called without going through
    // edit_current_cell.
    const std::string_view refusal = current_refusal(editor);
    if (!refusal.empty()) return report_warning(refusal);
    const XactLine& line = current_line(editor);
    // When the editor was opened from entry, the name comes from paste_cell_request; no name
    // leaves the cell unchanged.
    if (editor.from_entry) {
        const std::optional<std::string> name =
            paste_cell_request(column, !is_deposit_side(line.kind));
        if (name) apply_cell(editor, editor.box.line, column, *name);
        return;
    }
    // The target lives in this call's frame, so the owner pointer is valid only until
    // pick_replacement returns.
    PickTarget target{&editor, editor.box.line, column};
    PickList list;
    list.source = &ledger_pick_source();
    // The same split by side as in define_entries, so a deposit is offered incomes and other kinds
    // expenses.
    list.kind = column == kAccountColumn     ? PickKind::Accounts
                : is_deposit_side(line.kind) ? PickKind::Incomes
                                             : PickKind::Expenses;
    list.title = "Pick replacement for \"" + trim(cell_text(line, column, editor.mode)) +
                 "\" or <SpaceBar> for no change.";
    list.top = 3;
    list.paste = paste_pick;
    list.owner = &target;
    pick_list(list);
}

}  // namespace velkor
