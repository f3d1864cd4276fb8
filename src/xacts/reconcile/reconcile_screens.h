#pragma once

#include "transactions/reconcile_state.h"

namespace velkor {

// The screens of a reconciliation around the editor's list.

// The editor's status line in Confirm mode: the statement's ending balance,
// the calculated one and their difference, or that they match.
void draw_statement_line(const ReconcileState& state);

// The balancing screen: the beginning balance, the confirmed deposits and
// debits with their counts, the calculated and the statement ending balance.
void draw_balancing_screen(const ReconcileState& state);

// The choices of the balancing screen when the balances differ.
enum class BalanceChoice {
    None,  // the window was left without a choice
    Reexamine,
    EnterMissing,
    ChangeEnding,
    Accept,
    Sort,
    Revert,
};
BalanceChoice ask_balance_choice();

// "New ending balance: " on the prompt line; the state takes an accepted
// amount.
void change_ending_balance(ReconcileState& state);

// The sort choice; true when the work list was sorted again (Q sorts
// nothing and sets the key to none).
bool choose_new_sort(ReconcileState& state);

// What a revert does, and the question; true when the user agrees (the
// restoring notice is then on the screen).
bool ask_revert();

}  // namespace velkor
