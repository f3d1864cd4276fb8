/*
 * Asks the questions of transaction entry, one method per step from the account to the comment.
 * Apart from the confirmation, a step loops over ask_step until the answer can be used, then
 * writes it into the current line, redraws the column and sets batch_.step to the step that
 * follows, or on backup to the one before. Returning nullopt lets entry go on, while an EntryEnd
 * value ends it. The steps share the batch state, the ledger's accounts and the entry memory. The
 * amount step posts the line, so the comment step takes the posting back when the user backs out
 * of it.
 */
#include <string>

#include "register/check_numbers.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/name_lookup.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "setup/accounts_editor.h"
#include "setup/categories_editor.h"
#include "setup/name_resolution.h"
#include "ui/alerts.h"
#include "ui/screen.h"
#include "values/date_arithmetic.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/number_parse.h"
#include "values/report.h"
#include "values/text.h"
#include "values/today.h"
#include "xacts/entry_machine.h"
#include "xacts/entry_rules.h"
#include "xacts/paste_lists.h"

namespace velkor {

namespace {

// Accounts and categories defined from the entry open their editor over the
// whole screen.
constexpr int kEditorTop = 1;
constexpr int kEditorHeight = 23;
// Serves both as the width of the comment field and as the length a comment is fitted to before it
// is written.
constexpr int kCommentWidth = 70;
constexpr int kCommentsSearched = 20;

constexpr const char* kFrequentHint = "L-list frequent xacts";
// Starts with a blank because it is appended to the help of the date and check number steps.
constexpr const char* kCursorHelp = " Use cursor up/down keys for small changes.";

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void quiet_report(ReportKind, std::string_view) {}

// A typed date read without telling the user of a mistake (nullopt then).
std::optional<DayDate> quiet_date(std::string_view text) {
    // The reporting is switched off around the parse alone and put back before the result is
    // tested, so both returns leave the old sink in place.
    const ReportSink old = set_report_sink(quiet_report);
    const DateParse parsed = date_parse(text);
    set_report_sink(old);
    if (!parsed.ok) return std::nullopt;
    return parsed.date;
}

// Account numbers count from 1: 0 and numbers past the table give an empty name. A number within
// the table gives whatever name is held there, even if the account is not defined.
std::string account_name(int account) {
    const std::vector<Account>& accounts = ledger().accounts;
    if (account < 1 || account >= static_cast<int>(accounts.size())) return {};
    return trim_right(accounts[account].name);
}

// The range is tested before the table is indexed, so a line whose account is still 0 simply
// counts as not defined.
bool defined_account(int account) {
    const std::vector<Account>& accounts = ledger().accounts;
    return account >= 1 && account < static_cast<int>(accounts.size()) && accounts[account].defined;
}

// Walks positions in the list rather than account numbers, so what it finds is the first account
// in list order. 0 means that none is defined.
int first_defined_account() {
    for (int position = 1; position <= ledger().header.accounts_used; ++position) {
        const int account = account_at(position);
        if (defined_account(account)) return account;
    }
    return 0;
}

std::string category_name(bool income, int category) {
    // This test has to come before the range check, which would give -1 an empty name.
    if (category == -1) return "SPLIT";
    const std::vector<Category>& table = income ? ledger().incomes : ledger().expenses;
    if (category < 1 || category >= static_cast<int>(table.size()) || !table[category].defined)
        return {};
    return trim_right(table[category].name);
}

// "Create a new one?" for a name that names nothing.
bool create_question(std::string_view what, std::string_view text) {
    // With nothing typed there is no name to quote, so the question is put without one.
    if (text.empty()) return ask_yes_no(0, "Create a new " + std::string(what) + "?", 0).yes;
    // The shift works only for a word that begins with a lower-case ASCII letter: "expense
    // category" becomes "Expense category".
    std::string capitalised(what);
    capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
    return ask_yes_no(0, capitalised + " " + quoted(text) + " is not defined. Create a new one?", 0)
        .yes;
}

// A zero gives an empty field, so a line without an amount starts with nothing to type over.
std::string amount_shown(Money amount) {
    if (amount == 0) return {};
    return trim(money_text(amount, "######.##"));
}

}  // namespace

StepField EntryMachine::step_field(std::string prompt, std::string initial, int width) const {
    StepField field;
    field.prompt = std::move(prompt);
    field.initial = std::move(initial);
    field.width = width;
    field.backup = true;
    field.hint = kFrequentHint;
    field.edit_previous = batch_.line >= 2 || batch_.step != EntryStep::Account;
    return field;
}

// The accounts or categories editor on a new entry, with the paste lists'
// buttons out of its way; the position it leaves selected, or 0.
int EntryMachine::define_account() {
    // The editor covers 23 rows from row 1 and the buttons stand within them, so they go before it
    // opens and come back whatever it returns.
    hide_paste_buttons();
    const int position =
        accounts_editor(kEditorTop, kEditorHeight, true, new_entry_position(NameTable::Accounts));
    restore_paste_buttons();
    // The editor answers with a position in the list, but lines store account numbers, hence the
    // conversion.
    return position > 0 ? account_at(position) : 0;
}

// Works as define_account does. The side and the name table are both chosen from `income` and must
// agree, or the new entry's position would come from the wrong list.
int EntryMachine::define_category(bool income) {
    hide_paste_buttons();
    const Side side = income ? Side::Income : Side::Expense;
    const NameTable table = income ? NameTable::Incomes : NameTable::Expenses;
    const int position =
        categories_editor(side, kEditorTop, kEditorHeight, true, new_entry_position(table));
    restore_paste_buttons();
    return position > 0 ? category_at(side, position) : 0;
}

// Starts a line: offers a default account, then takes a name, a number, a ditto, a frequent payee
// search or a new definition. Of the steps here it is the one where the user's quit ends the
// batch.
EntryMachine::Outcome EntryMachine::account_step() {
    // The current line is dropped before the count goes down, as on Quit below, so that
    // batch_.line ends on the last line that was entered.
    if (batch_full_at_account()) {
        drop_current();
        --batch_.line;
        return EntryEnd::Full;
    }
    XactLine& line = current();
    if (line.account == 0 && batch_.line >= 2) {
        XactLine above = previous();
        if ((above.kind == TransferIn || above.kind == SplitTransferIn) && batch_.line >= 3)
            above = lines_.line(batch_.line - 2);
        line.account = above.account;
    }
    // Keeps the field from offering an account that is not defined. If none is defined at all, the
    // number stays 0 and the field is blank.
    if (!defined_account(line.account))
        line.account = static_cast<std::int16_t>(first_defined_account());

    StepField field = step_field("Account: ", account_name(line.account), 10);
    field.quit = true;
    field.hint = "L-list accounts";
    field.help =
        "Enter name or number of account. \"Payee..\" for frequent transaction match to \"payee\".";
    // The answer's choice is an index into this list: 0 defines an account and 1 clones. Cloning
    // is added only when there is a line above to copy.
    field.choices = {"Define new account(s)"};
    if (batch_.line >= 2) field.choices.push_back("Clone previous xact");

    for (;;) {
        const StepAnswer answer = ask_step(field, false, batch_.step, current());
        switch (answer.request) {
            case StepRequest::Quit:
                drop_current();
                --batch_.line;
                batch_.quit = true;
                return EntryEnd::Quit;
            case StepRequest::Backup:
                if (batch_.line == 1) {
                    report_warning("No further backing allowed.");
                    continue;
                }
                back_to_previous_comment();
                return std::nullopt;
            case StepRequest::LeaveForEdit:
                return EntryEnd::LeaveForEdit;
            case StepRequest::Choice:
                if (answer.choice == 0) {
                    // A newly defined account is only put into the field. The loop goes on, and
                    // the user still has to accept it, as with a clone.
                    if (const int account = define_account(); account != 0) {
                        current().account = static_cast<std::int16_t>(account);
                        field.initial = account_name(account);
                    }
                } else {
                    const XactLine above = previous();
                    // Transfers and splits are spread over several lines, and a copy of one of
                    // them would lack the rest.
                    if (above.kind != Payment && above.kind != Deposit) {
                        report_warning("Only single-part transactions can be cloned.");
                    } else {
                        // The kind is not copied, because the payee step sets it from the payee.
                        // The date, check number and comment are left to their own steps as well.
                        XactLine& clone = current();
                        clone.account = above.account;
                        clone.payee = above.payee;
                        clone.category = above.category;
                        clone.amount = above.amount;
                        field.initial = account_name(clone.account);
                        draw_all(batch_.line);
                    }
                }
                continue;
            default:
                break;
        }
        std::string text = trim(answer.text);
        // The ditto is replaced by a name before the lookup, so it takes the same path as typed
        // text.
        if (is_ditto(text) && batch_.line >= 2) text = account_name(previous().account);
        std::string stem;
        if (is_search_text(text, stem)) {
            // Emptied before the search, which is handed this text together with `pasted`. When
            // the search gives false, the question returns with whatever the search left here and
            // not with the old name.
            field.initial.clear();
            std::string pasted;
            if (!search_frequent_payees(batch_.step, current(), stem, field.initial, pasted))
                continue;
            text = trim(pasted);
        }
        int account = 0;
        // There are three outcomes: a refusal repeats the question with the text kept, a position
        // above 0 names an account, and anything else leads to the offer to create one. Declining
        // that offer, or leaving the editor without a selection, repeats the question too.
        const int position = find_account(text, LookupContext::All, false, true);
        if (position == kEntryRefused) {
            field.initial = text;
            continue;
        }
        if (position > 0) {
            account = account_at(position);
        } else if (create_question("account", text)) {
            account = define_account();
        }
        if (account == 0) {
            field.initial = text;
            continue;
        }
        XactLine& chosen = current();
        chosen.account = static_cast<std::int16_t>(account);
        tell_paste_account(account);
        draw(LineColumn::Account);
        if (batch_.standard_page()) {
            // Here the date field holds the negated std_set: 3 is stored as -3, which the date
            // step never offers as a day. The date and confirmation steps are passed over.
            chosen.date = static_cast<DayDate>(-batch_.std_set);
            chosen.confirmation = "Stndrd";
            draw(LineColumn::Date);
            draw(LineColumn::Confrm);
            batch_.step = EntryStep::Payee;
        } else {
            batch_.step = EntryStep::Date;
        }
        return std::nullopt;
    }
}

// Takes a day as typed text, as a ditto or by moving the offered day with the cursor keys. An
// empty answer is refused with a beep.
EntryMachine::Outcome EntryMachine::date_step() {
    DayDate shown = 0;
    if (batch_.line == 1) shown = entry_memory().last_date;
    if (shown == 0) shown = current().date;
    if (shown == 0) shown = previous().date;
    if (shown <= 0) shown = date_today();

    StepField field = step_field("Date: ", trim(date_text(shown, kDateStyleColumn)), 12);
    field.help = std::string(
                     "Enter date of this transaction or <Enter> for date of previous "
                     "transaction.") +
                 kCursorHelp;
    for (;;) {
        const StepAnswer answer = ask_step(field, true, batch_.step, current());
        const std::string text = trim(answer.text);
        switch (answer.request) {
            case StepRequest::Backup:
                batch_.step = EntryStep::Account;
                return std::nullopt;
            case StepRequest::LeaveForEdit:
                return EntryEnd::LeaveForEdit;
            case StepRequest::Up:
            case StepRequest::Down: {
                // The move starts from what stands in the field. Text that cannot be read as a
                // date counts as today, so Up then offers tomorrow. Text that still equals the
                // offered date uses `shown` itself and not a second reading of its printed form.
                // If the day cannot be moved, `shown` stays as it was.
                DayDate base = quiet_date(text).value_or(date_today());
                if (text == trim(date_text(shown, kDateStyleColumn))) base = shown;
                DayDate moved = base;
                if (date_add_days(base, answer.request == StepRequest::Up ? 1 : -1, moved)) {
                    shown = moved;
                } else {
                    beep();
                }
                field.initial = trim(date_text(shown, kDateStyleColumn));
                continue;
            }
            default:
                break;
        }
        if (text.empty()) {
            beep();
            continue;
        }
        DayDate date = 0;
        if (is_ditto(text)) {
            date = batch_.line >= 2 ? previous().date : date_today();
        } else if (text == trim(date_text(shown, kDateStyleColumn))) {
            date = shown;
        } else {
            const DateParse parsed = date_parse(text);
            if (!parsed.ok) {
                field.initial = text;
                continue;
            }
            date = parsed.date;
        }
        XactLine& line = current();
        line.date = date;
        entry_memory().last_date = date;
        draw(LineColumn::Date);
        // For such an account the mark is filled in at once, so the question about confirmation is
        // not put.
        if (auto_confirmed(line.account)) {
            line.confirmation = ".auto.";
            draw(LineColumn::Confrm);
            batch_.step = EntryStep::Payee;
        } else {
            batch_.step = EntryStep::ConfirmQuestion;
        }
        return std::nullopt;
    }
}

// Asks whether an old transaction was already confirmed, but only if its date lies before the
// account's confirmed date. With a confirmed date of the 10th, a line of the 9th is asked about
// and one of the 10th is not.
EntryMachine::Outcome EntryMachine::confirm_step() {
    XactLine& line = current();
    // Blanked first, so that an "...Old" from an earlier pass does not survive a changed date or a
    // no.
    line.confirmation = spaces(6);
    const DayDate statement = ledger().accounts[line.account].confirmed_date;
    if (line.date < statement) {
        const std::string question =
            "Transaction date: " + date_text(line.date, kDateStyleNumeric) +
            "\nAccount confirmed: " + date_text(statement, kDateStyleNumeric) +
            "\n\nHas this transaction already been confirmed?";
        // The last answer becomes the default for the next such question, which helps when several
        // old lines are entered in a row. Backing up leaves it unchanged.
        const int flags = entry_memory().confirmed_answer ? kAskYesDefault : 0;
        const YesNoAnswer answer = ask_yes_no(flags, question, kAskBackup);
        if (answer.code == kAnswerBackup) {
            batch_.step = EntryStep::Date;
            return std::nullopt;
        }
        entry_memory().confirmed_answer = answer.yes;
        if (answer.yes) current().confirmation = "...Old";
    }
    draw(LineColumn::Confrm);
    batch_.step = EntryStep::Payee;
    return std::nullopt;
}

// The meaning that read_payee finds decides the line's kind, and the kind decides the next step: a
// deposit goes to the income category, a transfer skips the category, and any other payee goes to
// the expense category.
EntryMachine::Outcome EntryMachine::payee_step() {
    const XactLine& start = current();
    std::string shown = trim_right(start.payee);
    // Offered as the plain word that the help names for income, so that the field can be accepted
    // as it stands.
    if (shown == "...Deposit...") shown = "Deposit";
    StepField field = step_field("Payee: ", shown, 20);
    field.help =
        "'Deposit' for income; 'Payee..' for frequent-payee list; (') for previous payee; "
        "name or # of other account for transfer; otherwise payee's name";
    for (;;) {
        const StepAnswer answer = ask_step(field, false, batch_.step, current());
        if (answer.request == StepRequest::LeaveForEdit) return EntryEnd::LeaveForEdit;
        if (answer.request == StepRequest::Backup) {
            // Within a split, backing up goes to the comment of the line above and not to this
            // line's account or date.
            if (batch_.in_split && batch_.line >= 2) {
                back_to_previous_comment();
                return std::nullopt;
            }
            XactLine& line = current();
            // The mark is emptied because the way forward from the account or date sets it again.
            // A standard page has no date step, so there the account is the step before.
            line.confirmation = spaces(6);
            draw(LineColumn::Confrm);
            draw(LineColumn::Date);
            batch_.step = batch_.standard_page() ? EntryStep::Account : EntryStep::Date;
            return std::nullopt;
        }
        if (answer.request != StepRequest::Accepted) continue;
        std::string text = trim(answer.text);
        // A ditto becomes the payee above and is then read like typed text, so a repeated account
        // name is read as a transfer again.
        if (is_ditto(text)) text = trim_right(previous().payee);
        PayeeReading reading = read_payee(text, current().account);
        if (reading.meaning == PayeeMeaning::Search) {
            field.initial = reading.text;
            std::string pasted;
            if (!search_frequent_payees(batch_.step, current(), reading.text, field.initial,
                                        pasted))
                continue;
            text = trim(pasted);
            // The pasted payee replaces the search text and has to be read afresh, since it may
            // have another meaning, such as a deposit or a transfer.
            reading = read_payee(text, current().account);
        }
        XactLine& line = current();
        // A split part entered through this step is an expense or a transfer, so a deposit is
        // refused here.
        if (reading.meaning == PayeeMeaning::Deposit && batch_.in_split) {
            beep();
            field.initial = text;
            continue;
        }
        const bool transfer = reading.meaning == PayeeMeaning::Transfer;
        if (transfer && batch_.line >= batch_.line_limit) {
            report_warning(
                "No line is left in this batch for the other account's part of a "
                "transfer.");
            field.initial = text;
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
        save_check_number();
        draw(LineColumn::Payee);
        switch (line.kind) {
            case Deposit:
                batch_.step = EntryStep::IncomeCategory;
                break;
            case TransferOut:
                // A transfer carries no category; 0 also clears one left from an earlier answer or
                // a clone.
                line.category = 0;
                draw(LineColumn::Category);
                batch_.step = EntryStep::CheckNumber;
                break;
            case SplitTransferOut:
                line.category = 0;
                // A transfer inside a split belongs to the same transaction as the line above, so
                // it takes over that check number and goes straight to the amount.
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

// Serves both sides, with `income` choosing the table, the editor and the texts. A split part
// differs from a whole transaction: it can quit, which ends the split, it backs up to the line
// above, it may not start another split, and it copies its check number where others are asked for
// one.
EntryMachine::Outcome EntryMachine::category_step(bool income) {
    const bool part = is_part_line();
    const std::string side = income ? "income" : "expense";
    StepField field = step_field(income ? "Income Category: " : "Expense Category: ",
                                 category_name(income, current().category), 10);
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
                return EntryEnd::LeaveForEdit;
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
        // This step runs no search of its own: of a search text only the stem is kept and looked
        // up as a name.
        if (is_search_text(text, stem)) text = stem;

        int category = 0;
        if (text.empty()) {
            category = reserved_category(income ? ReservedCategory::IncomeMisc
                                                : ReservedCategory::ExpenseMisc);
        } else {
            const int position = income
                                     ? find_income(text, LookupContext::All, false, true)
                                     : find_expense(text, LookupContext::AllButLast, false, true);
            if (position == kEntryRefused) {
                field.initial = text;
                continue;
            }
            if (position > 0)
                category = category_at(income ? Side::Income : Side::Expense, position);
        }
        XactLine& line = current();
        // The words for a split or a transfer are tried only after the lookup found nothing, so a
        // category that matches the same text comes first.
        if (category == 0) {
            const CategoryWord word = category_word(text);
            if (word == CategoryWord::Split) {
                if (part) {
                    report_warning(
                        "Starting split transaction within split transaction not "
                        "permitted.");
                    field.initial = text;
                    continue;
                }
                // The header stands for the whole transaction and has no category itself. The
                // split is marked as begun here, before its check number and total are known, so
                // backing out of the check number step has to undo it.
                line.kind = income ? IncomeSplitHeader : ExpenseSplitHeader;
                line.category = 0;
                batch_.in_split = true;
                batch_.split_header = batch_.line;
                draw(LineColumn::Category);
                if (!income) save_check_number();
                batch_.step = EntryStep::CheckNumber;
                return std::nullopt;
            }
            // Turns an expense part into a transfer: the payee is emptied and asked for, and
            // naming another account there makes the line a SplitTransferOut.
            if (word == CategoryWord::Transfer && line.kind == ExpenseSplitPart) {
                line.category = 0;
                line.payee = spaces(20);
                draw(LineColumn::Category);
                draw(LineColumn::Payee);
                batch_.step = EntryStep::Payee;
                return std::nullopt;
            }
            if (create_question(side + " category", text)) category = define_category(income);
            if (category == 0) {
                field.initial = text;
                continue;
            }
        }
        XactLine& chosen = current();
        chosen.category = static_cast<std::int16_t>(category);
        draw(LineColumn::Category);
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

// Offers the account's next number where the line takes one automatically, and lets the user
// change it. The number is taken from the account before the question is put, so the exits that do
// not accept an answer must call give_back_check_number.
EntryMachine::Outcome EntryMachine::check_number_step() {
    XactLine& start = current();
    Account& account = ledger().accounts[start.account];
    // A last number of 0 means that this account offers no automatic numbers.
    if (takes_automatic_number(start) && account.last_check_number != 0) {
        if (check_numbers_exhausted(account.last_check_number)) {
            report_warning(
                "Check number 999999 is the last one: automatic check numbering stops "
                "here.");
        } else {
            start.check_number = next_check_number(account.last_check_number);
            // The counter moves together with the number given to the line: from 1041 it goes to
            // 1042. Without this the next payment would be offered the same number again.
            account.last_check_number += 1;
            account.check_text = start.check_number;
            account.changed = true;
            draw(LineColumn::ChkNum);
        }
    }
    // Judged by the saved number, because the account's own may just have moved.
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
                give_back_check_number();
                return EntryEnd::LeaveForEdit;
            case StepRequest::Backup: {
                give_back_check_number();
                // Undoes what the category step did. A header becomes a plain deposit or payment
                // again, as the user may now choose an ordinary category, and the split is no
                // longer open. A transfer had no category step and returns to the payee.
                XactLine& line = current();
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
                const long moved = value + (answer.request == StepRequest::Up ? 1 : -1);
                // The parsed value counts only if the text is a whole number. Letters, a decimal
                // point or a result outside 0 to kLastCheckNumber give a beep and leave the field
                // alone; Down on 0 would reach -1 and is refused.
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
        if (is_ditto(text)) text = batch_.line >= 2 ? trim(previous().check_number) : "";
        if (doubtful_check_number(text, automatic) &&
            !ask_yes_no(0, "Is '" + text + "' really the check number?", 0).yes) {
            // With automatic numbering, an amount the line already has, for example from a clone,
            // is not overwritten by the doubted text.
            if (automatic && current().amount != 0) {
                field.initial = text;
                continue;
            }
            // A numeric text that the user says is not a check number is taken as the amount typed
            // too early. If 25.50 is doubted and denied, the amount becomes 25.50, and the number
            // is asked for again in an empty field.
            if (is_check_number_value(text)) {
                current().amount = money_parse(text);
                draw(LineColumn::Amount);
                field.initial.clear();
            } else {
                field.initial = text;
            }
            continue;
        }
        XactLine& line = current();
        // A number accepted as offered keeps its right-aligned form.
        if (text != trim(line.check_number)) line.check_number = fit(text, 6);
        Account& owner = ledger().accounts[line.account];
        // Only a whole number above 0 on the payment side moves the account's counter: typing 1050
        // over an offered 1042 makes 1051 the next one. Other numbers stay on the line and leave
        // the counter alone. A text that is no number sets the counter back to its saved value, so
        // the number offered above is not used up.
        if (is_check_number_value(text)) {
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

// Asks for the total on a split header, a partial amount on a split part and the plain amount
// otherwise. The line is posted as soon as the amount is accepted, not when the comment is done.
EntryMachine::Outcome EntryMachine::amount_step() {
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
        if (answer.request == StepRequest::LeaveForEdit) return EntryEnd::LeaveForEdit;
        if (answer.request == StepRequest::Backup) {
            XactLine& line = current();
            // Returns to the step this kind of line came from. Split parts were not asked for a
            // check number, so they go back to the category or payee. An expense part also loses
            // its copied number and its category, both of which the category step fills in again.
            switch (line.kind) {
                case IncomeSplitPart:
                    batch_.step = EntryStep::IncomeCategory;
                    break;
                case SplitTransferOut:
                    batch_.step = EntryStep::Payee;
                    break;
                case ExpenseSplitPart:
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
                field.initial = text;
                continue;
            }
        }
        // This is only a warning: the negative amount is still stored and posted.
        if (amount < 0)
            report_warning("Negative amounts should only be used for credits or refunds.");
        XactLine& line = current();
        // Stored before posting, because the posting is handed the line and not the amount.
        line.amount = amount;
        post_with_warning(line);
        draw(LineColumn::Amount);
        batch_.step = EntryStep::Comment;
        return std::nullopt;
    }
}

// Asks the last question of a line and leaves the choice of what comes next to finish_line. The
// line holds only the number of a comment record, and 0 means that it has none.
EntryMachine::Outcome EntryMachine::comment_step() {
    std::string shown;
    if (current().comment != 0) read_comment(current().comment, shown);
    StepField field = step_field("Comment: ", trim_right(shown), kCommentWidth);
    field.help =
        "Enter a comment or (') to repeat last comment or just strike <Enter> for no comment";

    for (;;) {
        const StepAnswer answer = ask_step(field, false, batch_.step, current());
        if (answer.request == StepRequest::LeaveForEdit) return EntryEnd::LeaveForEdit;
        if (answer.request == StepRequest::Backup) {
            XactLine& line = current();
            // The posting is taken back either way. The receiving line of a transfer then returns
            // to the line above, while other lines return to the amount step, which posts them
            // again.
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
        // Only the right end is trimmed, so blanks typed in front of a comment are kept. The tests
        // for an empty comment trim both ends.
        std::string text = trim_right(answer.text);
        if (is_ditto(text)) {
            text.clear();
            // Searches upward and stops at the nearest comment that can be read; lines without a
            // comment and records that fail to read are passed over.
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
            // A line that already has a record is written over, so entering the comment again
            // after backing up uses no second one. If add_record gives 0, nothing is written and
            // the line goes on without a comment.
            if (line.comment == 0) line.comment = static_cast<std::int16_t>(add_record());
            if (line.comment != 0) write_comment(line.comment, fit(text, kCommentWidth));
        }
        return finish_line();
    }
}

}  // namespace velkor
