#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "register/xact_line.h"
#include "values/types.h"

namespace velkor {

// The reconciliation of one account against a bank statement: what the user
// typed in the set-up form, the totals confirmed so far and the transactions
// being worked on. Nothing of it reaches the account until the end.

constexpr int kWorkListLimit = 1000;

struct ReconcileState {
    int account = 0;  // internal index, 0 for none yet
    Money beginning_balance = 0;
    DayDate beginning_date = 0;
    Money ending_balance = 0;
    DayDate ending_date = 0;
    std::string confirmation = std::string(6, ' ');
    int sort_key = 2;  // SortByDate
    MoneySum confirmed_deposits = 0;
    int confirmed_deposit_count = 0;
    MoneySum confirmed_debits = 0;
    int confirmed_debit_count = 0;
    std::vector<std::int16_t> work_list;
};

// Beginning balance plus confirmed deposits less confirmed debits.
MoneySum calculated_balance(const ReconcileState& state);

// The statement dates that follow an account's last statement date: the day
// after it, and the same day a month later (the last day of the next month
// when it was the last of its own). 0 for a date that cannot be held, or
// when the account was never reconciled.
DayDate default_beginning_date(DayDate last_statement);
DayDate default_ending_date(DayDate last_statement);

// "Beg", "Mid" or "End" by the day, then the month's short name ("EndJan");
// "Confrm" for a date without a month.
std::string confirmation_for(DayDate ending_date);

// The sort key a typed text names by its first letter: 'A' Amount, 'C' Check
// Number, 'I' Income/Expense, 'N' none, 'P' Payee, anything else Date; and
// the name the form shows for a key.
int sort_key_for(std::string_view text);
std::string_view sort_key_name(int key);

// A confirmed line of the reconciled account joins (+1) or leaves (-1) the
// confirmed deposits or debits. Split parts carry no amount of their own in
// it, but for the receiving end of a transfer part.
void count_confirmed_line(ReconcileState& state, const XactLine& line, int sign);

}  // namespace velkor
