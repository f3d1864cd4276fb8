/*
 * Settles the date of an entry line and whether it was already confirmed. The date step offers a
 * default, lets the arrow keys move it day by day and stores the accepted date in both the line
 * and the entry memory. An automatically confirmed account skips the question; for others the
 * confirm step compares the date with the account's confirmed date and asks only when it lies
 * earlier.
 */
#include <optional>
#include <string>

#include "context/messages.h"
#include "register/ledger.h"
#include "transactions/entry_rules.h"
#include "ui/alerts.h"
#include "ui/screen.h"
#include "values/date_arithmetic.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/text.h"
#include "values/today.h"
#include "xacts/entry/entry_machine.h"
#include "xacts/entry/entry_memory.h"

namespace velkor {

namespace {

// A typed date read without telling the user of a mistake (nullopt then).
std::optional<DayDate> quiet_date(std::string_view text) {
    // Reports stay silent for as long as this object lives, that is, until the function returns.
    const QuietReports quiet;
    const DateParse parsed = date_parse(text);
    if (!parsed.ok) return std::nullopt;
    return parsed.date;
}

}  // namespace

EntryMachine::Outcome EntryMachine::date_step() {
    DayDate shown = 0;
    // The first line of a batch starts from the last date accepted, then its own date, then the
    // line above; later lines skip the first source.
    if (batch_.line == 1) shown = entry_memory().last_date;
    if (shown == 0) shown = current().date;
    if (shown == 0) shown = previous().date;
    // Standard-page lines carry a negative date, which cannot be shown as a day, so today replaces
    // it.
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
                return leave_for_edit(answer);
            case StepRequest::Up:
            case StepRequest::Down: {
                // Text that cannot be read as a date moves from today. When the text is unchanged,
                // the stored day is used and the parse result is dropped.
                DayDate base = quiet_date(text).value_or(date_today());
                if (text == trim(date_text(shown, kDateStyleColumn))) base = shown;
                DayDate moved = base;
                // A move that fails beeps and puts the last good date back in the field.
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
                field.reopen_on(text);
                continue;
            }
            date = parsed.date;
        }
        XactLine& line = current();
        line.date = date;
        entry_memory().last_date = date;
        draw(LineColumn::Date);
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

EntryMachine::Outcome EntryMachine::confirm_step() {
    XactLine& line = current();
    line.confirmation = spaces(6);
    const DayDate statement = ledger().accounts[line.account].confirmed_date;
    // A line dated on or after the confirmed date is left unconfirmed without a question.
    if (line.date < statement) {
        const std::string question =
            "Transaction date: " + date_text(line.date, kDateStyleNumeric) +
            "\nAccount confirmed: " + date_text(statement, kDateStyleNumeric) +
            "\n\nHas this transaction already been confirmed?";
        const int flags = entry_memory().confirmed_answer ? kAskYesDefault : 0;
        const YesNoAnswer answer = ask_yes_no(flags, question, kAskBackup);
        // Backing up leaves the remembered answer unchanged; a Yes or No becomes the default for
        // the next question.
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

}  // namespace velkor
