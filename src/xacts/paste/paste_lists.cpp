/*
 * Decides which paste list a request opens, runs it in paste mode where list_pastes_here allows it
 * and otherwise leaves it up for viewing, then turns the outcome into an answer for the field.
 * Everything works on one shared PasteState. A button pressed while a list runs reports back
 * through `ask` and `asked_list`, so open_lists clears `ask` before each list and goes round again
 * when another list was asked for. The step or edit column has to be stored before a list opens,
 * since it settles the mode.
 */
#include "xacts/paste/paste_lists.h"

#include "context/messages.h"
#include "register/ledger.h"
#include "session/screen_session.h"
#include "setup/ledger_pick_source.h"
#include "transactions/paste_payees.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/pick_list.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"
#include "xacts/paste/paste_state.h"
#include "xacts/paste/paste_view.h"

namespace velkor {

namespace {

bool is_category_step(EntryStep step) {
    return step == EntryStep::IncomeCategory || step == EntryStep::ExpenseCategory;
}

PickList& pick_list_of(PasteListKind kind) {
    PasteState& s = paste_state();
    return kind == PasteListKind::Accounts ? s.accounts : s.categories;
}

void set_up_pick_lists() {
    PasteState& s = paste_state();
    // The title doubles as the mark that setup has run, so later calls leave the remembered rows
    // and columns alone.
    if (!s.accounts.title.empty()) return;
    s.accounts.kind = PickKind::Accounts;
    s.accounts.title = " Accounts ";
    s.accounts.columns = 3;
    s.categories.kind = PickKind::Categories;
    s.categories.title = " Categories ";
    s.categories.columns = 5;
    for (PickList* list : {&s.accounts, &s.categories}) {
        list->source = &ledger_pick_source();
        list->top = 1;
        list->left = 1;
        list->width = 80;
        list->rows = kPasteAreaLast - 2 - 1;  // under the frame and the headings
    }
}

// The grid place of an account in the Accounts list.
bool account_place(const PickGrid& grid, int account, int& row, int& column) {
    // Rows and columns count from 1 while the grid's vectors count from 0. When the account is not
    // found, `row` and `column` keep their old values, so callers must test the result.
    for (int c = 1; c <= static_cast<int>(grid.columns.size()); ++c) {
        for (int r = 1; r <= static_cast<int>(grid.columns[c - 1].size()); ++r) {
            if (grid.columns[c - 1][r - 1].index == account) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

void place_categories(bool expense) {
    PasteState& s = paste_state();
    // The remembered place is kept while the side stays the same. A change of side, or a row not
    // yet set, starts again at row 1, in column 2 for expenses and column 1 for income.
    if (s.categories_expense == expense && s.categories.row > 0) return;
    s.categories_expense = expense;
    s.categories.row = 1;
    s.categories.column = expense ? 2 : 1;
    s.categories.first_row = 1;
}

void place_accounts() {
    PasteState& s = paste_state();
    int row = 0;
    int column = 0;
    // The 3 here must equal the column count given to s.accounts, or the place found would not be
    // the place on the screen. An account that is not in the grid leaves the old highlight.
    if (account_place(build_pick_grid(ledger_pick_source(), PickKind::Accounts, 3), s.account, row,
                      column)) {
        s.accounts.row = row;
        s.accounts.column = column;
    }
}

// Carries the chosen name from the callback to run_pick as a copy, so it does not depend on the
// view passed in. It is read only when pick_list reports that the list was not left.
std::string pasted_name;
bool take_name(PickList&, std::string_view name, int) {
    pasted_name = std::string(name);
    return false;  // the list closes
}

// Runs an Accounts or Categories list in paste mode; the name chosen, or
// nothing when the list was left.
std::optional<std::string> run_pick(PasteListKind kind) {
    PasteState& s = paste_state();
    set_up_pick_lists();
    PickList& list = pick_list_of(kind);
    list.paste = take_name;
    s.open = kind;
    s.paste_mode = true;
    update_paste_buttons();
    const bool left = pick_list(list);
    s.paste_mode = false;
    s.open = PasteListKind::None;
    update_paste_buttons();
    if (left) return std::nullopt;
    return pasted_name;
}

// Shows a list for viewing; false when it has nothing to show.
bool show_list(PasteListKind kind) {
    set_up_pick_lists();
    switch (kind) {
        case PasteListKind::Accounts:
        case PasteListKind::Categories:
            show_pick_view(pick_list_of(kind));
            break;
        case PasteListKind::FrequentPayees:
            show_frequent_payees();
            break;
        case PasteListKind::Recent:
            if (!show_recent_xacts()) return false;
            break;
        case PasteListKind::None:
            return false;
    }
    // The pick list and Recent views do not record themselves as open, so it is done here.
    // close_paste_view later uses this value to decide where the highlight is remembered.
    paste_state().open = kind;
    update_paste_buttons();
    return true;
}

bool frequent_payees_available() {
    const Ledger& led = ledger();
    if (led.payees_available() && led.payees->count > 0) return true;
    report_warning("Frequent-payees list is not available.");
    return false;
}

PasteAnswer answer_from(const PayeePaste& paste) {
    PasteAnswer answer;
    // Refused and Unchanged both give the default answer, Unchanged with no text, so the field is
    // left as it is.
    switch (paste.field) {
        case PayeePaste::Field::Refused:
        case PayeePaste::Field::Unchanged:
            break;
        case PayeePaste::Field::Filled:
            answer.field = PasteAnswer::Field::Filled;
            answer.text = paste.text;
            break;
        case PayeePaste::Field::Accepted:
            answer.field = PasteAnswer::Field::Accepted;
            answer.text = paste.text;
            break;
    }
    return answer;
}

// Runs the frequent payees in paste mode and pastes the entry chosen.
PasteAnswer paste_frequent(EntryStep step, XactLine& line, int start, std::string_view typed) {
    PasteState& s = paste_state();
    // Goes round again only when a category step refuses the chosen payee; leaving the list, a
    // refusal in another step and a completed paste each return.
    for (;;) {
        const int entry = run_frequent_payees(start, typed);
        // Fast Paste belongs to the run that has just ended, so it is noted and cleared before a
        // possible second run. Other requests, OpenList above all, stay in `ask` for the caller to
        // see.
        const bool fast = s.ask == ButtonAsk::FastPaste;
        if (fast) s.ask = ButtonAsk::Nothing;
        if (entry < 0) return {};
        const PayeePaste paste = paste_payee(ledger().payees->entries[entry], step, line);
        if (paste.field == PayeePaste::Field::Refused) {
            if (!is_category_step(step)) {
                beep();
                return {};
            }
            // With -1 the list reopens at the highlight that close_paste_view stored, and the
            // empty text stops the old search from being shown again.
            start = -1;  // a category of the other side: the list stays open
            typed = {};
            continue;
        }
        // Reached only after a paste that was not refused, so a refused Fast Paste queues no Enter
        // strokes.
        if (fast) {
            for (int n = 0; n < paste.fast_enters; ++n)
                queue_key(key::Enter, 0);
        }
        return answer_from(paste);
    }
}

PasteAnswer accepted(std::string text) { return {PasteAnswer::Field::Accepted, std::move(text)}; }

// Opens one list: in paste mode when it can paste into the step being
// entered (`line` its line) or the editor's cell, else for viewing. Answers
// whether a button asked for another list meanwhile.
bool open_list(PasteListKind kind, bool expense, EntryStep step, XactLine* line,
               PasteAnswer& answer) {
    PasteState& s = paste_state();
    if (kind == PasteListKind::Recent && s.open == kind && s.recent_account == s.account)
        return false;  // already shown for this account
    // Closing comes before anything new is opened: it stores the old list's highlight while `open`
    // still names that list and the box still holds its place.
    close_paste_view();
    if (kind == PasteListKind::FrequentPayees && !frequent_payees_available()) return false;
    if (!list_pastes_here(kind)) {
        show_list(kind);
        return false;
    }
    // `line` is null when the request comes from paste_cell_request, which therefore needs
    // edit_mode set: in that mode list_pastes_here refuses the frequent payees and this branch is
    // not reached.
    if (kind == PasteListKind::FrequentPayees) {
        answer = paste_frequent(step, *line, -1, {});
    } else {
        if (kind == PasteListKind::Accounts) place_accounts();
        if (kind == PasteListKind::Categories) place_categories(expense);
        if (std::optional<std::string> name = run_pick(kind)) answer = accepted(*name);
    }
    return s.ask == ButtonAsk::OpenList;
}

// Opens the list asked for, and then each list a button asks for from the
// list before.
PasteAnswer open_lists(PasteListKind kind, bool expense, EntryStep step, XactLine* line) {
    PasteState& s = paste_state();
    PasteAnswer answer;
    // For example, the Account step runs the Accounts list and a button there asks for Categories:
    // open_list answers true and `kind` becomes Categories. That list cannot paste into the
    // Account step, so it is shown for viewing, open_list answers false and the loop ends.
    while (kind != PasteListKind::None) {
        s.ask = ButtonAsk::Nothing;
        if (!open_list(kind, expense, step, line, answer)) break;
        kind = s.asked_list;
    }
    s.ask = ButtonAsk::Nothing;
    return answer;
}

PasteListKind list_of_step(EntryStep step) {
    if (step == EntryStep::Account) return PasteListKind::Accounts;
    if (is_category_step(step)) return PasteListKind::Categories;
    return PasteListKind::FrequentPayees;
}

}  // namespace

PasteState& paste_state() { return screen_session().remembered<PasteState>(); }

bool list_pastes_here(PasteListKind kind) {
    const PasteState& s = paste_state();
    // In Edit mode the column alone decides, and the entry step, which may be left from earlier,
    // is not looked at.
    if (s.edit_mode) {
        return (kind == PasteListKind::Accounts && s.edit_column == 1) ||
               (kind == PasteListKind::Categories && s.edit_column == 5);
    }
    switch (kind) {
        case PasteListKind::Accounts:
            return s.step == EntryStep::Account || s.step == EntryStep::Payee;
        case PasteListKind::Categories:
            return is_category_step(s.step);
        case PasteListKind::FrequentPayees:
            return s.step != EntryStep::Comment;
        case PasteListKind::Recent:
        case PasteListKind::None:
            break;
    }
    return false;
}

PasteAnswer paste_list_request(EntryStep step, XactLine& line, std::string_view typed) {
    PasteState& s = paste_state();
    s.step = step;
    PasteListKind kind = list_of_step(step);
    // A button's list wins over both the step's own list and the payee search, even with text in
    // the field. `ask` has to be read here because open_lists clears it.
    if (s.ask == ButtonAsk::OpenList) {
        kind = s.asked_list;
    } else if (step == EntryStep::Payee && !trim(typed).empty()) {
        return paste_payee_search(step, line, typed);
    }
    return open_lists(kind, step == EntryStep::ExpenseCategory, step, &line);
}

PasteAnswer paste_payee_search(EntryStep step, XactLine& line, std::string_view text) {
    PasteState& s = paste_state();
    s.step = step;
    // A request left from before must go, or the test after the list has run would take it for one
    // made during this search.
    s.ask = ButtonAsk::Nothing;
    close_paste_view();
    if (!frequent_payees_available()) return {};
    std::string typed = trim(text);
    const std::vector<int> order = sort_frequent_payees(*ledger().payees);
    // `best` is a place in the sort order, not an entry number. The list sorts the payees again
    // when it opens, so the payees must not change in between. With no match it is -1, which opens
    // the remembered place.
    const int best = best_payee_match(*ledger().payees, order, typed);
    PasteAnswer answer = paste_frequent(step, line, best, typed);
    // A button that asked for another list meanwhile has it opened now.
    if (s.ask == ButtonAsk::OpenList) return paste_list_request(step, line, {});
    s.ask = ButtonAsk::Nothing;
    return answer;
}

std::optional<std::string> paste_cell_request(int column, bool expense_side) {
    PasteState& s = paste_state();
    s.edit_column = column;
    PasteListKind kind = column == 1   ? PasteListKind::Accounts
                         : column == 5 ? PasteListKind::Categories
                                       : PasteListKind::None;
    // Without a button's request, columns other than 1 and 5 leave `kind` at None; open_lists then
    // opens nothing and the cell gets no name.
    if (s.ask == ButtonAsk::OpenList) kind = s.asked_list;
    const PasteAnswer answer = open_lists(kind, expense_side, s.step, nullptr);
    if (answer.field == PasteAnswer::Field::Unchanged) return std::nullopt;
    return answer.text;
}

void tell_paste_account(int account) {
    PasteState& s = paste_state();
    s.account = account;
    // Only a list shown for viewing follows the account; in paste mode the highlight is the user's
    // own choice and must not jump.
    if (s.open == PasteListKind::Accounts && !s.paste_mode) {
        int row = 0;
        int column = 0;
        if (account_place(build_pick_grid(ledger_pick_source(), PickKind::Accounts, 3), account,
                          row, column))
            move_view_highlight(row, column);
    }
}

void refresh_paste_account(int account) {
    const PasteState& s = paste_state();
    if (s.open != PasteListKind::Accounts || s.paste_mode) return;
    int row = 0;
    int column = 0;
    if (account_place(build_pick_grid(ledger_pick_source(), PickKind::Accounts, 3), account, row,
                      column))
        redraw_view_cell(row, column);
}

PasteListKind open_paste_list() { return paste_state().open; }

}  // namespace velkor
