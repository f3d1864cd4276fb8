/*
 * Runs one reconciliation from the set-up form to the commit. confirm_with_statement() clears the
 * shared ReconcileState, fills it from the form, collects the work list and hands both to
 * balance(), which alternates between the register editor and the balancing screen until the
 * balances agree, the user accepts, or the user reverts. The editor and batch entry call back
 * through plain functions without a state argument, so these reach the state through
 * reconcile_state().
 */
#include "xacts/reconcile/reconcile.h"

#include "register/atomic_change.h"
#include "register/check_numbers.h"
#include "session/screen_session.h"
#include "transactions/reconcile_account.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "values/text.h"
#include "xacts/editor/register_editor.h"
#include "xacts/entry/enter_transactions.h"
#include "xacts/reconcile/reconcile_screens.h"
#include "xacts/reconcile/reconcile_setup.h"

namespace velkor {

namespace {

// Missing transactions are entered in batches that carry 20 lines on.
constexpr std::size_t kCarriedLines = 20;
constexpr int kOkRow = 24;
constexpr int kSearchStatusRow = 24;

// The month the work list's search has reached, on the status row.
void show_month_searched(std::string_view month) {
    const std::string text = month.empty() ? "" : "Searching " + std::string(month);
    put_str(kSearchStatusRow, 1, role_attr(role::Normal), fit(text, 80));
}

// These callbacks carry no state, so balance() must be given the object reconcile_state() returns;
// with another one the editor's counts would go astray.
std::string confirmation() { return reconcile_state().confirmation; }
void count_confirmed(const XactLine& line, int sign) {
    count_confirmed_line(reconcile_state(), line, sign);
}
void draw_statement() { draw_statement_line(reconcile_state()); }
void add_entered(const std::vector<std::int16_t>& added) {
    add_to_work_list(reconcile_state(), added);
}

void run_confirm_editor(ReconcileState& state, EditorPlace& place) {
    EditorRequest request;
    request.mode = EditorMode::Confirm;
    request.list = state.work_list;
    request.confirm = {state.account, confirmation, count_confirmed, draw_statement};
    request.place = &place;
    state.work_list = run_register_editor(request);
}

// An accepted result comes from equal balances or from the Accept choice. The other choices go
// round the loop, and place keeps the editor's position between passes.
ReconcileEnd balance(ReconcileState& state) {
    EditorPlace place;
    bool open_editor = true;
    for (;;) {
        if (open_editor) run_confirm_editor(state, place);
        // Skipping the editor lasts for one pass only.
        open_editor = true;
        clear_screen();
        draw_balancing_screen(state);
        if (calculated_balance(state) == state.ending_balance) {
            put_centred(18, role_attr(role::Highlight), "CONGRATULATIONS: Your account balances.");
            return ReconcileEnd::Accepted;
        }
        switch (ask_balance_choice()) {
            case BalanceChoice::EnterMissing:
                // Taken before the batches extend the list: with 12 lines it becomes 13, one past
                // the old end.
                place.line = static_cast<int>(state.work_list.size()) + 1;
                enter_batches(state.account, kCarriedLines, add_entered);
                break;
            case BalanceChoice::ChangeEnding:
                change_ending_balance(state);
                // Only the statement's figure changed, so the balances are compared again without
                // a trip through the editor.
                open_editor = false;
                break;
            case BalanceChoice::Accept:
                return ReconcileEnd::Accepted;
            case BalanceChoice::Sort:
                // After a new sort the old line number would point at a different transaction.
                if (choose_new_sort(state)) place = EditorPlace{};
                break;
            case BalanceChoice::Revert:
                if (ask_revert()) return ReconcileEnd::Reverted;
                break;
            case BalanceChoice::None:
            case BalanceChoice::Reexamine:
                break;
        }
    }
}

}  // namespace

ReconcileState& reconcile_state() { return screen_session().remembered<ReconcileState>(); }

void confirm_with_statement() {
    ReconcileState& state = reconcile_state();
    state = ReconcileState{};
    if (!reconcile_setup(state)) return;
    // Saved only once the form is accepted, so a Quit there has nothing to restore.
    save_check_numbers();
    if (!collect_work_list(state, show_month_searched)) {
        restore_check_numbers();
        return;
    }
    // The marks, the lines entered meanwhile and the account's new balance
    // reach the register together when the reconciliation ends; a stop
    // before leaves it as it was.
    AtomicChange change;
    const ReconcileEnd end = balance(state);
    finish_reconciliation(state, end);
    // A revert is committed too: finish_reconciliation() receives the end reached and both ends
    // take this path.
    change.commit();
    // Waits after the commit, so the change is not held open while the user reads the screen.
    if (end == ReconcileEnd::Accepted) wait_ok_button(0, kOkRow, -1);
}

}  // namespace velkor
