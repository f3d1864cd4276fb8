/*
 * Lets the user describe the statement in a form whose fields write straight into the caller's
 * ReconcileState. An accepted field goes through check_current() to take_field(), which parses the
 * text, stores the value and then shows the whole state again, since one field can change others.
 * The state travels as the form's owner. Go is refused until an account is set, and the return
 * value tells whether the form was left by Quit.
 */
#include "xacts/reconcile/reconcile_setup.h"

#include "context/messages.h"
#include "register/ledger.h"
#include "setup/ledger_pick_source.h"
#include "setup/name_resolution.h"
#include "transactions/reconcile_account.h"
#include "ui/alerts.h"
#include "ui/form.h"
#include "ui/form_completion.h"
#include "ui/pick_list.h"
#include "ui/screen.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/text.h"

namespace velkor {

namespace {

// Each value is an index into form.fields and also sets the row, 2 + field, so the account stands
// on row 2 and the sort on row 8. The list in reconcile_setup() must keep this order.
enum SetupField {
    kAccountField,
    kBeginningBalanceField,
    kBeginningDateField,
    kEndingBalanceField,
    kEndingDateField,
    kConfirmationField,
    kSortField,
    kFieldCount,
};

constexpr int kValueColumn = 35;
constexpr const char* kBalancePicture = "$######.##";

// The cast is unchecked: owner must point to a ReconcileState before a hook of the form runs.
ReconcileState& state_of(Form& form) { return *static_cast<ReconcileState*>(form.owner); }

// A date of 0 means none and is shown blank; take_date() turns a blank back into 0.
std::string date_field_text(DayDate date) {
    return date > 0 ? date_text(date, kDateStyleNumeric) : std::string();
}

void show(Form& form, int field, std::string text) {
    form.fields[static_cast<std::size_t>(field)].value = std::move(text);
    form_redraw_field(form, field);
}

void show_state(Form& form) {
    const ReconcileState& state = state_of(form);
    // Account 0 stands for none chosen, so it is shown as a blank and not looked up in the ledger.
    show(form, kAccountField, state.account ? trim(ledger().accounts[state.account].name) : "");
    show(form, kBeginningBalanceField, money_text(state.beginning_balance, kBalancePicture));
    show(form, kBeginningDateField, date_field_text(state.beginning_date));
    show(form, kEndingBalanceField, money_text(state.ending_balance, kBalancePicture));
    show(form, kEndingDateField, date_field_text(state.ending_date));
    show(form, kConfirmationField, state.confirmation);
    show(form, kSortField, std::string(sort_key_name(state.sort_key)));
}

bool take_account(Form& form, const std::string& text) {
    ReconcileState& state = state_of(form);
    if (trim(text).empty()) {
        // A blank is accepted and clears only the account; the statement values stay, and go()
        // asks for an account later.
        state.account = 0;
        return true;
    }
    const int position = find_account(trim(text), LookupContext::NoCash, false, true);
    if (position == kNoEntry) report_error("Invalid account.");
    // Other results of zero or less refuse the field without the message above.
    if (position <= 0) return false;
    // find_account() answers a position in the list, while the state and ledger().accounts use the
    // index that account_at() gives for it.
    start_statement(state, account_at(position));
    show_state(form);
    return true;
}

// The amount is written only when the text parses, so a refused field leaves the state as it was.
bool take_amount(const std::string& text, Money& amount) {
    bool ok = true;
    const Money typed = money_parse(text, ok);
    if (ok) amount = typed;
    return ok;
}

// Like take_amount(), but a blank is a valid answer and stores 0.
bool take_date(const std::string& text, DayDate& date) {
    if (trim(text).empty()) {
        date = 0;
        return true;
    }
    const DateParse parsed = date_parse(trim(text));
    if (parsed.ok) date = parsed.date;
    return parsed.ok;
}

bool take_field(Form& form, int field) {
    ReconcileState& state = state_of(form);
    const std::string& text = form.fields[static_cast<std::size_t>(field)].value;
    switch (field) {
        case kAccountField:
            // Returned directly because take_account() shows the state itself when it has started
            // a statement.
            return take_account(form, text);
        case kBeginningBalanceField:
            if (!take_amount(text, state.beginning_balance)) return false;
            break;
        case kBeginningDateField:
            if (!take_date(text, state.beginning_date)) return false;
            break;
        case kEndingBalanceField:
            if (!take_amount(text, state.ending_balance)) return false;
            // Asked only when the sign flips from a negative beginning. With -250.00 at the
            // beginning and 180.00 typed here, Yes stores -180.00. The beginning balance is the
            // one in the state at this moment, so changing it later does not ask again.
            if (state.ending_balance > 0 && state.beginning_balance < 0 &&
                ask_yes_no(0, "Should the ending balance be negative? ", 0).yes)
                state.ending_balance = -state.ending_balance;
            break;
        case kEndingDateField: {
            if (!take_date(text, state.ending_date)) return false;
            // With no account chosen there is no confirmed date to compare with, and 0 keeps the
            // warning away.
            const DayDate last =
                state.account ? ledger().accounts[state.account].confirmed_date : 0;
            // Only a warning: the date is already stored and stays accepted.
            if (state.ending_date != 0 && state.ending_date < last)
                report_warning("Please check this date - including the year.");
            // Accepting the ending date replaces the confirmation string, even one the user typed
            // before; one typed afterwards is kept.
            state.confirmation = confirmation_for(state.ending_date);
            break;
        }
        case kConfirmationField:
            if (trim(text).empty()) {
                report_error("The default confirmation string should not be all blanks.");
                return false;
            }
            // Six characters, the width of the field.
            state.confirmation = fit(text, 6);
            break;
        case kSortField:
            state.sort_key = sort_key_for(text);
            break;
    }
    show_state(form);
    return true;
}

bool check_current(Form& form, int reason) {
    // For other reasons than an accept the text is let through unread, so the state does not take
    // it.
    return reason != kCheckAccept || take_field(form, form.current);
}

bool go(Form& form) {
    if (state_of(form).account == 0) {
        report_error("Please specify an account first.");
        form_move_to(form, kAccountField);
        return false;
    }
    form_complete(form);
    return true;
}

bool paste_account(PickList& list, std::string_view name, int number) {
    // The list gives a position, so it is converted before the comparison. Cash is answered with a
    // beep and not pasted.
    if (account_at(number) == cash_account()) {
        beep();
        return true;
    }
    // Only the name goes into the field; the account is set when take_account() reads that text.
    form_paste(*static_cast<Form*>(list.owner), std::string(name));
    return false;
}

void list_accounts(Form& form, int, bool open) {
    // The hook has work only when a list is to be opened.
    if (!open) return;
    PickList list;
    list.source = &ledger_pick_source();
    list.kind = PickKind::Accounts;
    list.title = "Reconcile which account?";
    list.top = 12;
    list.paste = paste_account;
    list.type_ahead = pick_match_name;
    // paste_account() casts this back to Form.
    list.owner = &form;
    pick_list(list);
}

FormField setup_field(int field, const char* label, int width, const char* help) {
    return ring_field(field, kFieldCount, 2 + field, -kValueColumn, label, width, "", help,
                      check_current);
}

}  // namespace

bool reconcile_setup(ReconcileState& state) {
    Form form;
    form.title = " Setup Account Confirmation ";
    form.top = 2;
    form.height = 11;
    form.width = 60;
    form.button_style = kButtonsAlongBottom;
    form.owner = &state;
    form.fields = {
        setup_field(kAccountField, "Which Account", 10,
                    "Enter name or number of account to reconcile against a statement."),
        setup_field(kBeginningBalanceField, "Statement Beginning Balance", 10,
                    "Statement starting balance should match last statement's ending balance."),
        setup_field(kBeginningDateField, "Statement Beginning Date", 10,
                    "Statement beginning date should match last statement's ending date."),
        setup_field(kEndingBalanceField, "Statement Ending Balance", 10,
                    "Balance at end of statement against which you are about to reconcile."),
        setup_field(kEndingDateField, "Statement Ending Date", 10,
                    "Date at end of statement against which you are about to reconcile."),
        setup_field(kConfirmationField, "Confirmation String", 6,
                    "This is used to do a quick, one-keystoke confirmation."),
        setup_field(kSortField, "Sort Transactions", 14,
                    "Transactions can be sorted one of several ways to facilitate confirmation."),
    };
    // The account is the one field with a pick list of its own; the sort offers fixed words
    // instead.
    form.fields[kAccountField].list_hook = list_accounts;
    form.fields[kSortField].choices = {"Date", "Check Number", "Income/expense", "Amount", "Payee"};
    form.active_count = kFieldCount;
    form.buttons = {{"Go", go, kButtonGo, true},
                    {"List", nullptr, kButtonList},
                    {"Quit", form_quit, kButtonQuit, true}};
    const int slot = open_form(form);
    // A form that cannot be opened counts as a quit for the caller.
    if (slot == 0) return false;
    // Filled after opening because show() redraws each field on the screen.
    show_state(form);
    bool done = false;
    run_form(slot, done);
    close_form(slot);
    // Fields accepted before a Quit have already changed the state. confirm_with_statement() then
    // returns at once and clears the state at its next start.
    return !form.cancelled;
}

}  // namespace velkor
