/*
 * Turns text into a new value for one cell of a transaction line, and marks lines as deleted or
 * restores them. apply_cell hands the text to the setter of its column, and a setter that refuses
 * returns before it has touched the line. Where the field bears on what is posted, the setter
 * takes the line out of the totals, changes it and posts it again. Once a value is taken, the line
 * is flagged as changed and drawn, and the lines linked to it are brought into step.
 */
#include <cstdlib>

#include "context/messages.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "setup/name_resolution.h"
#include "ui/screen.h"
#include "values/date_parse.h"
#include "values/money.h"
#include "values/text.h"
#include "xacts/editor/register_editor.h"

namespace velkor {

namespace {

constexpr int kCommentWidth = 70;

// An account number outside the table, 0 included, counts as not auto-confirmed, so set_account
// may ask about a line that has no account yet.
bool auto_confirmed(int account) {
    const std::vector<Account>& accounts = ledger().accounts;
    return account >= 1 && account < static_cast<int>(accounts.size()) &&
           accounts[account].auto_confirm;
}

// The lookup answers a position in the account list, which account_at turns into the account
// number; 0 from either step refuses the text. Unposting must come before the change, so that the
// amount leaves the old account and then enters the new one.
bool set_account(RegisterEditor& editor, LineSlot& slot, std::string_view text) {
    const int position = find_account(trim(text), LookupContext::All, true, true);
    const int account = position > 0 ? account_at(position) : 0;
    if (account == 0) return false;
    XactLine& line = slot.line;
    unpost_editor_line(edited_lines(editor), line);
    const bool was_auto = auto_confirmed(line.account);
    const bool is_auto = auto_confirmed(account);
    // Only a move between the two kinds of account touches the confirmation: leaving an
    // auto-confirmed account blanks it, entering one stores the mark. Between two accounts of the
    // same kind it stays as it was.
    if (was_auto && !is_auto) line.confirmation = spaces(6);
    if (!was_auto && is_auto) line.confirmation = ".auto.";
    line.account = static_cast<std::int16_t>(account);
    post_editor_line(edited_lines(editor), line);
    return true;
}

// The text is parsed before the line is unposted, so a bad date leaves the totals alone. The line
// is unposted under its old date and posted under the new one.
bool set_date(RegisterEditor& editor, LineSlot& slot, std::string_view text) {
    const DateParse parsed = date_parse(trim(text));
    if (!parsed.ok) return false;
    unpost_editor_line(edited_lines(editor), slot.line);
    move_line_date(slot, parsed.date);
    post_editor_line(edited_lines(editor), slot.line);
    return true;
}

bool set_confirmation(RegisterEditor& editor, LineSlot& slot, std::string_view text) {
    unpost_editor_line(edited_lines(editor), slot.line);
    slot.line.confirmation = fit(text, 6);
    post_editor_line(edited_lines(editor), slot.line);
    // Drawn only after posting, which can change the confirmed totals through the editor's
    // count_confirmed hook.
    if (editor.mode == EditorMode::Confirm && editor.request.confirm.draw_statement)
        editor.request.confirm.draw_statement();
    return true;
}

// The line's kind decides whether the text is looked up among the income or the expense
// categories. A refused entry is reported here, while kNoEntry returns false with no message from
// this method.
bool set_category(RegisterEditor& editor, LineSlot& slot, std::string_view text) {
    XactLine& line = slot.line;
    const bool income = is_deposit_side(line.kind);
    const std::string typed = trim(text);
    const int position = income ? find_income(typed, LookupContext::All, true, true)
                                : find_expense(typed, LookupContext::AllButLast, true, true);
    if (position == kEntryRefused) {
        report_error(std::string(income ? "Income" : "Expense") + " category " + typed +
                     " is not permitted.");
        return false;
    }
    if (position == kNoEntry) return false;
    const int category = income ? income_at(position) : expense_at(position);
    // Checked before unposting, so the refused line keeps its old category and its place in the
    // totals. Income lines are exempt from this test.
    if (!income && line.account == cash_account() &&
        category == reserved_category(ReservedCategory::Cash)) {
        report_error("Cash expense on cash account is not permitted.");
        return false;
    }
    unpost_editor_line(edited_lines(editor), line);
    line.category = static_cast<std::int16_t>(category);
    post_editor_line(edited_lines(editor), line);
    return true;
}

bool set_amount(RegisterEditor& editor, LineSlot& slot, std::string_view text) {
    bool ok = true;
    const Money amount = money_parse(text, ok);
    if (!ok) return false;
    // Only a warning: the negative amount is still stored and posted.
    if (amount < 0) report_warning("Negative amounts are only needed for credits and refunds.");
    unpost_editor_line(edited_lines(editor), slot.line);
    slot.line.amount = amount;
    post_editor_line(edited_lines(editor), slot.line);
    if (editor.mode == EditorMode::Confirm && editor.request.confirm.draw_statement)
        editor.request.confirm.draw_statement();
    return true;
}

// An empty text removes the comment; otherwise it goes into the line's
// comment record, a new one when the line has none.
bool set_comment(LineSlot& slot, std::string_view text) {
    const std::string comment = trim_left(text);
    XactLine& line = slot.line;
    if (trim(comment).empty()) {
        line.comment = 0;
        return true;
    }
    if (line.comment == 0) {
        const int record = add_record();
        // Without a record the cell is refused and the line still has comment 0.
        if (record == 0) return false;
        line.comment = static_cast<std::int16_t>(record);
    }
    // A line that already has a comment record keeps its number, and the text in the record is
    // replaced.
    write_comment(line.comment, fit(comment, kCommentWidth));
    return true;
}

// Payee, check number and comment are stored without unposting and posting, unlike the other five
// columns. A column that is not listed is refused.
bool set_cell(RegisterEditor& editor, LineSlot& slot, int column, std::string_view text) {
    switch (column) {
        case kAccountColumn:
            return set_account(editor, slot, text);
        case kDateColumn:
            return set_date(editor, slot, text);
        case kConfirmColumn:
            return set_confirmation(editor, slot, text);
        case kPayeeColumn:
            slot.line.payee = fit(text, 20);
            return true;
        case kCategoryColumn:
            return set_category(editor, slot, text);
        case kCheckColumn:
            // Right-aligned in six characters: 101 ends up in the last three, and 12345678 is cut
            // to 123456.
            slot.line.check_number = pad_left(trim(text), 6).substr(0, 6);
            return true;
        case kAmountColumn:
            return set_amount(editor, slot, text);
        case kMemoColumn:
            return set_comment(slot, text);
    }
    return false;
}

}  // namespace

bool apply_cell(RegisterEditor& editor, int line, int column, std::string_view text) {
    LineSlot& slot = line_slot(editor.table, line);
    // Taken before the setter runs, because keep_linked_lines needs the amount from before the
    // change and the line no longer has it afterwards.
    const Money old_amount = slot.line.amount;
    if (!set_cell(editor, slot, column, text)) return false;
    slot.flags |= kLineChanged;
    editor.changed = true;
    editor_draw_line(editor, line);
    // A comment concerns its own line only, and so does a confirmation typed in Confirm mode;
    // other changes are passed on to the linked lines.
    const bool linked =
        column != kMemoColumn && !(column == kConfirmColumn && editor.mode == EditorMode::Confirm);
    if (linked) keep_linked_lines(edited_lines(editor), line, column, old_amount);
    return true;
}

bool delete_editor_line(RegisterEditor& editor, int line) {
    LineSlot& slot = line_slot(editor.table, line);
    // A negative kind is the mark of a deleted line.
    if (slot.line.kind < 0) {
        beep();
        return false;
    }
    unpost_editor_line(edited_lines(editor), slot.line);
    // A line whose month was moved gets the date of its stored record back. This has to follow the
    // unposting, which must still see the date the line was posted under.
    if ((slot.flags & kLineMonthMoved) && slot.line.has_record()) {
        Xact stored;
        if (read_xact(slot.line.number, stored)) slot.line.date = stored.date;
        slot.flags &= ~kLineMonthMoved;
    }
    mark_line_deleted(editor.table, line);
    slot.flags |= kLineChanged;
    editor.changed = true;
    editor_draw_line(editor, line);
    keep_split_after_deletion(edited_lines(editor), line);
    return true;
}

bool undelete_editor_line(RegisterEditor& editor, int line) {
    LineSlot& slot = line_slot(editor.table, line);
    if (slot.line.kind >= 0) {
        beep();
        return false;
    }
    unmark_line_deleted(editor.table, line);
    // Posting follows the unmarking, the reverse of deletion, so that the line is posted with its
    // kind restored.
    post_editor_line(edited_lines(editor), slot.line);
    slot.flags |= kLineChanged;
    editor.changed = true;
    editor_draw_line(editor, line);
    keep_split_after_deletion(edited_lines(editor), line);
    return true;
}

}  // namespace velkor
