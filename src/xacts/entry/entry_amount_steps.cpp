/*
 * Takes an entry line through its check number, amount and comment. Each step builds a field,
 * loops until an answer settles it, stores the value in the current line and sets the next step in
 * the batch. The check number step also moves the account's running number, and the amount step
 * posts the line, so going back must undo these before the earlier step is asked again. Accepting
 * the comment ends the line through finish_line.
 */
#include <string>

#include "context/messages.h"
#include "register/check_numbers.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "transactions/entry_rules.h"
#include "ui/alerts.h"
#include "ui/screen.h"
#include "values/money.h"
#include "values/number_parse.h"
#include "values/text.h"
#include "xacts/entry/entry_machine.h"

namespace velkor {

namespace {

constexpr int kCommentWidth = 70;
constexpr int kCommentsSearched = 20;

std::string amount_shown(Money amount) {
    if (amount == 0) return {};
    return trim(money_text(amount, "######.##"));
}

}  // namespace

EntryMachine::Outcome EntryMachine::check_number_step() {
    XactLine& start = current();
    Account& account = ledger().accounts[start.account];
    // A last number of 0 means the account is not numbered automatically. Otherwise the number is
    // claimed as the step opens: a last number of 1041 becomes 1042 in the account before the user
    // has accepted anything.
    if (takes_automatic_number(start) && account.last_check_number != 0) {
        if (check_numbers_exhausted(account.last_check_number)) {
            report_warning(
                "Check number 999999 is the last one: automatic check numbering stops "
                "here.");
        } else {
            start.check_number = next_check_number(account.last_check_number);
            account.last_check_number += 1;
            account.check_text = start.check_number;
            account.changed = true;
            draw(LineColumn::ChkNum);
        }
    }
    const bool automatic = batch_.saved_check_number != 0;
    StepField field = step_field("Check Number: ", trim(start.check_number), 6);
    field.help =
        std::string("Up to six characters of your choice; used only for your identification.") +
        kCursorHelp;

    for (;;) {
        const StepAnswer answer = ask_step(field, true, batch_.step, current());
        std::string text = trim(answer.text);
        switch (answer.request) {
            case StepRequest::LeaveForEdit:
                // The number was claimed on opening, so it is handed back on leaving for Edit mode
                // as well as on backing up.
                give_back_check_number();
                return leave_for_edit(answer);
            case StepRequest::Backup: {
                give_back_check_number();
                XactLine& line = current();
                // Backing up returns a split header to a plain deposit or payment, so that the
                // category step starts from an unsplit line.
                if (line.kind == Deposit || line.kind == IncomeSplitHeader) {
                    line.kind = Deposit;
                    batch_.step = EntryStep::IncomeCategory;
                } else if (line.kind == TransferOut) {
                    draw(LineColumn::Category);
                    batch_.step = EntryStep::Payee;
                } else {
                    line.kind = Payment;
                    batch_.step = EntryStep::ExpenseCategory;
                }
                batch_.in_split = false;
                return std::nullopt;
            }
            case StepRequest::Up:
            case StepRequest::Down: {
                const long value = whole_number_parse(text);
                // Up raises the number and Down lowers it, so 1042 goes to 1043 on Up. Text with a
                // decimal point, or a result outside 0 to the last number, only beeps.
                const long moved = value + (answer.request == StepRequest::Up ? 1 : -1);
                if (!is_check_number_value(text) || text.find('.') != std::string::npos ||
                    moved < 0 || moved > kLastCheckNumber) {
                    beep();
                } else {
                    current().check_number = pad_left(std::to_string(moved), 6);
                    field.initial = trim(current().check_number);
                }
                continue;
            }
            default:
                break;
        }
        // Ditto on the first line has nothing to copy and gives an empty number.
        if (is_ditto(text)) text = batch_.line >= 2 ? trim(previous().check_number) : "";
        if (doubtful_check_number(text, automatic) &&
            !ask_yes_no(0, "Is '" + text + "' really the check number?", 0).yes) {
            // After a No, a numeric entry is taken as an amount typed one field too early: 12.50
            // moves to the amount and the check number is asked again empty. With automatic
            // numbering and an amount already present, the text goes back to the field instead, so
            // the amount is not overwritten.
            if (automatic && current().amount != 0) {
                field.reopen_on(text);
                continue;
            }
            if (is_check_number_value(text)) {
                current().amount = money_parse(text);
                draw(LineColumn::Amount);
                field.initial.clear();
            } else {
                field.reopen_on(text);
            }
            continue;
        }
        XactLine& line = current();
        // A number accepted as offered keeps its right-aligned form.
        if (text != trim(line.check_number)) line.check_number = fit(text, 6);
        Account& owner = ledger().accounts[line.account];
        if (is_check_number_value(text)) {
            // Only a whole number above zero on the payment side becomes the account's last
            // number, so a deposit's number or 10.5 leaves the running count as it is.
            const long value = whole_number_parse(text);
            if (text.find('.') == std::string::npos && is_payment_side(line.kind) && value > 0)
                owner.last_check_number = static_cast<std::int32_t>(value);
        } else {
            owner.last_check_number = batch_.saved_check_number;
        }
        owner.check_text = line.check_number;
        owner.changed = true;
        draw(LineColumn::ChkNum);
        batch_.step = EntryStep::Amount;
        return std::nullopt;
    }
}

EntryMachine::Outcome EntryMachine::amount_step() {
    // The line's kind decides what is asked for: a split header takes the total, a split part its
    // share.
    const XactLine& start = current();
    std::string prompt = "Amount: $";
    StepField field;
    if (is_split_header(start.kind)) {
        prompt = "Total Amount: $";
        field = step_field(prompt, amount_shown(start.amount), 9);
        field.help = "Enter the total amount for the whole transaction.";
    } else if (is_split_part(start.kind)) {
        prompt = "Partial Amount: $";
        field = step_field(prompt, amount_shown(start.amount), 9);
        field.help = "Enter the amount for this part of the split transaction.";
    } else {
        field = step_field(prompt, amount_shown(start.amount), 9);
        field.help = "Enter the amount of this transaction; (') if same as above.";
    }
    field.numeric = true;

    for (;;) {
        const StepAnswer answer = ask_step(field, false, batch_.step, current());
        if (answer.request == StepRequest::LeaveForEdit) return leave_for_edit(answer);
        if (answer.request == StepRequest::Backup) {
            XactLine& line = current();
            // Split parts pass over the check number step on the way back: they return to their
            // category or, for an outgoing transfer, to the payee step.
            switch (line.kind) {
                case IncomeSplitPart:
                    batch_.step = EntryStep::IncomeCategory;
                    break;
                case SplitTransferOut:
                    batch_.step = EntryStep::Payee;
                    break;
                case ExpenseSplitPart:
                    // The category is chosen anew, so the old one and the check number are blanked
                    // first.
                    line.check_number = spaces(6);
                    line.category = 0;
                    draw(LineColumn::ChkNum);
                    draw(LineColumn::Category);
                    batch_.step = EntryStep::ExpenseCategory;
                    break;
                default:
                    batch_.step = EntryStep::CheckNumber;
                    break;
            }
            return std::nullopt;
        }
        if (answer.request != StepRequest::Accepted) continue;
        const std::string text = trim(answer.text);
        Money amount = 0;
        if (is_ditto(text)) {
            amount = previous().amount;
        } else {
            bool ok = false;
            amount = money_parse(text, ok);
            if (!ok) {
                field.reopen_on(text);
                continue;
            }
        }
        // The warning does not stop the entry; the negative amount is stored and posted.
        if (amount < 0)
            report_warning("Negative amounts should only be used for credits or refunds.");
        XactLine& line = current();
        line.amount = amount;
        // Posted here, before the comment is asked, which is why backing out of the comment step
        // takes the line back.
        post_with_warning(line);
        draw(LineColumn::Amount);
        batch_.step = EntryStep::Comment;
        return std::nullopt;
    }
}

EntryMachine::Outcome EntryMachine::comment_step() {
    std::string shown;
    // Comment number 0 means the line has no comment record.
    if (current().comment != 0) read_comment(current().comment, shown);
    StepField field = step_field("Comment: ", trim_right(shown), kCommentWidth);
    field.help =
        "Enter a comment or (') to repeat last comment or just strike <Enter> for no comment";

    for (;;) {
        const StepAnswer answer = ask_step(field, false, batch_.step, current());
        if (answer.request == StepRequest::LeaveForEdit) return leave_for_edit(answer);
        if (answer.request == StepRequest::Backup) {
            XactLine& line = current();
            // For the receiving line of a transfer, backing up goes to the comment before it
            // instead of to an amount.
            if (line.kind == TransferIn || line.kind == SplitTransferIn) {
                take_back(line);
                back_to_previous_comment();
            } else {
                take_back(line);
                batch_.step = EntryStep::Amount;
            }
            return std::nullopt;
        }
        if (answer.request != StepRequest::Accepted) continue;
        std::string text = trim_right(answer.text);
        if (is_ditto(text)) {
            text.clear();
            for (int n = batch_.line - 1; n >= 1 && n >= batch_.line - kCommentsSearched; --n) {
                const XactLine above = lines_.line(n);
                if (above.comment != 0 && read_comment(above.comment, text)) break;
            }
            if (trim(text).empty()) {
                report_warning("No previous comment available for copying.");
                field.initial.clear();
                continue;
            }
        }
        XactLine& line = current();
        if (trim(text).empty()) {
            line.comment = 0;
        } else {
            // An existing comment record is overwritten in place. If no record can be added the
            // number stays 0 and the text is not written.
            if (line.comment == 0) line.comment = static_cast<std::int16_t>(add_record());
            if (line.comment != 0) write_comment(line.comment, fit(text, kCommentWidth));
        }
        return finish_line();
    }
}

}  // namespace velkor
