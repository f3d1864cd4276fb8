/*
 * Asks for the account of the entry line and picks the step that follows. It proposes an account,
 * then loops over the prompt until the answer names a known account or ends the step. Typed text
 * may be a ditto, a payee search or a name or number; each is reduced to account text before one
 * lookup. Returning an ending stops the run, while returning nothing lets the machine go on with
 * the step stored in the batch.
 */
#include <string>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/name_lookup.h"
#include "setup/name_resolution.h"
#include "transactions/editor_columns.h"
#include "transactions/entry_rules.h"
#include "ui/alerts.h"
#include "values/text.h"
#include "xacts/entry/entry_machine.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {

namespace {

// Index 0 is not an account, so a line's 0 counts as undefined and leads to the fallback.
bool defined_account(int account) {
    const std::vector<Account>& accounts = ledger().accounts;
    return account >= 1 && account < static_cast<int>(accounts.size()) && accounts[account].defined;
}

int first_defined_account() {
    for (int position = 1; position <= ledger().header.accounts_used; ++position) {
        const int account = account_at(position);
        if (defined_account(account)) return account;
    }
    return 0;
}

}  // namespace

EntryMachine::Outcome EntryMachine::account_step() {
    // The line opened for this step is dropped and the line number stepped back, so a full batch
    // ends on its last entered line.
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
    if (!defined_account(line.account))
        line.account = static_cast<std::int16_t>(first_defined_account());

    StepField field = step_field("Account: ", trim_right(account_name(line.account)), 10);
    field.quit = true;
    field.hint = "L-list accounts";
    field.help =
        "Enter name or number of account. \"Payee..\" for frequent transaction match to \"payee\".";
    field.choices = {"Define new account(s)"};
    // The clone choice exists only with a line above, which is why its branch below can read the
    // previous line without a check.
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
                return leave_for_edit(answer);
            case StepRequest::Choice:
                if (answer.choice == 0) {
                    if (const int account = define_account(); account != 0) {
                        current().account = static_cast<std::int16_t>(account);
                        field.initial = trim_right(account_name(account));
                    }
                } else {
                    const XactLine above = previous();
                    // Transfers and splits span several lines, and copying one line of them would
                    // leave an incomplete group.
                    if (above.kind != Payment && above.kind != Deposit) {
                        report_warning("Only single-part transactions can be cloned.");
                    } else {
                        XactLine& clone = current();
                        clone.account = above.account;
                        clone.payee = above.payee;
                        clone.category = above.category;
                        clone.amount = above.amount;
                        // The cloned account is only offered in the field; the user still has to
                        // accept it.
                        field.initial = trim_right(account_name(clone.account));
                        draw_all(batch_.line);
                    }
                }
                continue;
            default:
                break;
        }
        std::string text = trim(answer.text);
        if (is_ditto(text) && batch_.line >= 2) text = trim_right(account_name(previous().account));
        std::string stem;
        if (is_search_text(text, stem)) {
            field.initial.clear();
            std::string pasted;
            // Unless a payee match is accepted, the field is asked again, with any text the search
            // put in it.
            if (!search_frequent_payees(batch_.step, current(), stem, field.initial, pasted))
                continue;
            text = trim(pasted);
        }
        const int position = find_account(text, LookupContext::All, false, true);
        if (position == kEntryRefused || position == kNoEntry) {
            // A new account is shown in the field, to be taken as any other;
            // otherwise the field is asked again on the text typed.
            const int created =
                position == kNoEntry && ask_to_create("account", text) ? define_account() : 0;
            if (created != 0) {
                current().account = static_cast<std::int16_t>(created);
                field.initial = trim_right(account_name(created));
            } else {
                field.reopen_on(text);
            }
            continue;
        }
        // The lookup gives a position in the account order; the line stores the account number
        // behind it.
        const int account = account_at(position);
        XactLine& chosen = current();
        chosen.account = static_cast<std::int16_t>(account);
        tell_paste_account(account);
        draw(LineColumn::Account);
        if (batch_.standard_page()) {
            // On a standard page the negated set number stands in for the date, so set 3 is stored
            // as -3, and the date and confirmation questions are skipped.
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

}  // namespace velkor
