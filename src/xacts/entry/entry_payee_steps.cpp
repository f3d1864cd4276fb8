/*
 * Carries out the payee and category steps, which between them settle a line's kind. Each loops on
 * its field until the answer can be used: shorthand is expanded, the text is looked up, and it is
 * either refused with the field reopened or stored along with the next step. The payee separates
 * deposits, payments and transfers; the category can make the line a split header or send an
 * expense part back to the payee for a transfer.
 */
#include <string>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/name_lookup.h"
#include "setup/name_resolution.h"
#include "transactions/entry_rules.h"
#include "ui/alerts.h"
#include "ui/screen.h"
#include "values/text.h"
#include "xacts/entry/entry_machine.h"

namespace velkor {

namespace {

// A category of -1 reads as a split. For 0, a number past the table or an undefined entry the name
// is empty, so the field opens blank.
std::string category_name(bool income, int category) {
    if (category == -1) return "SPLIT";
    const std::vector<Category>& table = income ? ledger().incomes : ledger().expenses;
    if (category < 1 || category >= static_cast<int>(table.size()) || !table[category].defined)
        return {};
    return trim_right(table[category].name);
}

// "Create a new one?" for a name that names nothing.

}  // namespace

EntryMachine::Outcome EntryMachine::payee_step() {
    const XactLine& start = current();
    std::string shown = trim_right(start.payee);
    if (shown == "...Deposit...") shown = "Deposit";
    StepField field = step_field("Payee: ", shown, 20);
    field.help =
        "'Deposit' for income; 'Payee..' for frequent-payee list; (') for previous payee; "
        "name or # of other account for transfer; otherwise payee's name";
    for (;;) {
        const StepAnswer answer = ask_step(field, false, batch_.step, current());
        if (answer.request == StepRequest::LeaveForEdit) return leave_for_edit(answer);
        if (answer.request == StepRequest::Backup) {
            // Inside a split the step before this one is the comment of the line above. Elsewhere
            // a standard page goes back to Account, passing over the Date step.
            if (batch_.in_split && batch_.line >= 2) {
                back_to_previous_comment();
                return std::nullopt;
            }
            XactLine& line = current();
            line.confirmation = spaces(6);
            draw(LineColumn::Confrm);
            draw(LineColumn::Date);
            batch_.step = batch_.standard_page() ? EntryStep::Account : EntryStep::Date;
            return std::nullopt;
        }
        if (answer.request != StepRequest::Accepted) continue;
        std::string text = trim(answer.text);
        // The copied payee is read as if typed, so its meaning is worked out anew rather than
        // taken from the kind of the line above.
        if (is_ditto(text)) text = trim_right(previous().payee);
        PayeeReading reading = read_payee(text, current().account);
        if (reading.meaning == PayeeMeaning::Search) {
            // Without an accepted paste the loop asks again, showing what the search left in
            // field.initial; an accepted value is read like typed text.
            field.initial = reading.text;
            std::string pasted;
            if (!search_frequent_payees(batch_.step, current(), reading.text, field.initial,
                                        pasted))
                continue;
            text = trim(pasted);
            reading = read_payee(text, current().account);
        }
        XactLine& line = current();
        if (reading.meaning == PayeeMeaning::Deposit && batch_.in_split) {
            beep();
            field.reopen_on(text);
            continue;
        }
        const bool transfer = reading.meaning == PayeeMeaning::Transfer;
        if (transfer && batch_.line >= batch_.line_limit) {
            report_warning(
                "No line is left in this batch for the other account's part of a "
                "transfer.");
            field.reopen_on(text);
            continue;
        }
        line.payee = reading.text;
        if (reading.meaning == PayeeMeaning::Deposit) {
            line.kind = Deposit;
        } else if (batch_.in_split) {
            line.kind = transfer ? SplitTransferOut : ExpenseSplitPart;
        } else {
            line.kind = transfer ? TransferOut : Payment;
        }
        // Taken before the line gets a check number, so that give_back_check_number has the
        // earlier state to restore.
        save_check_number();
        draw(LineColumn::Payee);
        switch (line.kind) {
            case Deposit:
                batch_.step = EntryStep::IncomeCategory;
                break;
            case TransferOut:
                line.category = 0;
                draw(LineColumn::Category);
                batch_.step = EntryStep::CheckNumber;
                break;
            // Besides having no category, a transfer within a split shares the check number of the
            // line above, so both of those steps are skipped.
            case SplitTransferOut:
                line.category = 0;
                line.check_number = previous().check_number;
                draw(LineColumn::Category);
                draw(LineColumn::ChkNum);
                batch_.step = EntryStep::Amount;
                break;
            default:
                batch_.step = EntryStep::ExpenseCategory;
                break;
        }
        return std::nullopt;
    }
}

// Text is tried as a category's name or number first, then as the word for a split or transfer,
// and only then offered as a new category. A category that the lookup finds therefore wins over
// those words.
EntryMachine::Outcome EntryMachine::category_step(bool income) {
    const bool part = is_part_line();
    const std::string side = income ? "income" : "expense";
    StepField field = step_field(income ? "Income Category: " : "Expense Category: ",
                                 category_name(income, current().category), 10);
    // Esc is offered on split parts only, so the Quit case below can end the split without testing
    // for one.
    field.quit = part;
    field.hint = "L-list categories;Q-Terminate split xact.";
    field.help = "Enter name or number of " + side +
                 " category; (') for last one; SPLIT for multi-category transaction.";
    if (current().kind == ExpenseSplitPart) field.help += " \"Xfer\" for transfer.";
    field.choices = {income ? "Define new incomes(s)" : "Define new expense(s)"};

    for (;;) {
        const StepAnswer answer = ask_step(field, false, batch_.step, current());
        switch (answer.request) {
            case StepRequest::LeaveForEdit:
                return leave_for_edit(answer);
            case StepRequest::Quit:
                terminate_split();
                return std::nullopt;
            case StepRequest::Backup:
                if (part) {
                    back_to_previous_comment();
                } else {
                    batch_.step = EntryStep::Payee;
                }
                return std::nullopt;
            // Defining a category only fills the field; the loop asks again and the user still has
            // to accept it.
            case StepRequest::Choice:
                if (const int category = define_category(income); category != 0) {
                    current().category = static_cast<std::int16_t>(category);
                    field.initial = category_name(income, category);
                }
                continue;
            default:
                break;
        }
        std::string text = trim(answer.text);
        if (is_ditto(text)) text = batch_.line >= 2 ? trim(shown_category_name(previous())) : "";
        std::string stem;
        if (is_search_text(text, stem)) text = stem;

        int category = 0;
        if (text.empty()) {
            category = reserved_category(income ? ReservedCategory::IncomeMisc
                                                : ReservedCategory::ExpenseMisc);
        } else {
            const int position = income
                                     ? find_income(text, LookupContext::All, false, true)
                                     : find_expense(text, LookupContext::AllButLast, false, true);
            // A refusal is a code, not a position, and must be caught first. A positive position
            // is turned into a category number; otherwise category stays 0 for the tests below.
            if (position == kEntryRefused) {
                field.reopen_on(text);
                continue;
            }
            if (position > 0)
                category = category_at(income ? Side::Income : Side::Expense, position);
        }
        XactLine& line = current();
        if (category == 0) {
            const CategoryWord word = category_word(text);
            if (word == CategoryWord::Split) {
                // The batch keeps a single split_header, so splits cannot be nested.
                if (part) {
                    report_warning(
                        "Starting split transaction within split transaction not "
                        "permitted.");
                    field.reopen_on(text);
                    continue;
                }
                // The header holds the whole amount and passes its payee and check number to the
                // parts in continue_split, so it goes through the check number step like a single
                // transaction.
                line.kind = income ? IncomeSplitHeader : ExpenseSplitHeader;
                line.category = 0;
                batch_.in_split = true;
                batch_.split_header = batch_.line;
                draw(LineColumn::Category);
                if (!income) save_check_number();
                batch_.step = EntryStep::CheckNumber;
                return std::nullopt;
            }
            // The kind stays an expense part for now, which keeps the next pass inside the split;
            // payee_step changes it once an account is named. The payee is blanked so that the
            // name copied from the header is not offered as that account.
            if (word == CategoryWord::Transfer && line.kind == ExpenseSplitPart) {
                line.category = 0;
                line.payee = spaces(20);
                draw(LineColumn::Category);
                draw(LineColumn::Payee);
                batch_.step = EntryStep::Payee;
                return std::nullopt;
            }
            // A new category is shown in the field, to be taken as any other;
            // otherwise the field is asked again on the text typed.
            const int created =
                ask_to_create(side + " category", text) ? define_category(income) : 0;
            if (created != 0) {
                current().category = static_cast<std::int16_t>(created);
                field.initial = category_name(income, created);
            } else {
                field.reopen_on(text);
            }
            continue;
        }
        XactLine& chosen = current();
        chosen.category = static_cast<std::int16_t>(category);
        draw(LineColumn::Category);
        // A part takes the check number of the line above and goes straight to its amount.
        if (part) {
            chosen.check_number = previous().check_number;
            draw(LineColumn::ChkNum);
            batch_.step = EntryStep::Amount;
        } else {
            if (!income) save_check_number();
            batch_.step = EntryStep::CheckNumber;
        }
        return std::nullopt;
    }
}

}  // namespace velkor
