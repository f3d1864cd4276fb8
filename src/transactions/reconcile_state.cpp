/*
 * Holds the calculations behind a reconciliation, which work on the state and on dates without
 * reading the register. The default dates and the confirmation string follow from the last
 * statement's date, with 0 standing for no date. count_confirmed_line keeps the totals that
 * calculated_balance combines with the beginning balance.
 */
#include "transactions/reconcile_state.h"

#include <cctype>

#include "register/line_sort.h"
#include "values/calendar.h"
#include "values/date_arithmetic.h"
#include "values/month_names.h"
#include "values/text.h"

namespace velkor {

MoneySum calculated_balance(const ReconcileState& state) {
    return state.beginning_balance + state.confirmed_deposits - state.confirmed_debits;
}

DayDate default_beginning_date(DayDate last_statement) {
    DayDate date = 0;
    if (last_statement > 0) date_add_days(last_statement, 1, date);
    return date;
}

DayDate default_ending_date(DayDate last_statement) {
    if (last_statement <= 0) return 0;
    const CivilDate last = date_decode(last_statement);
    DayDate date = 0;
    // A statement on the last day of a month is followed by one on the last day of the next: April
    // 30 leads to May 31, not May 30. December gives 12 % 12 + 1 = 1 in the following year.
    if (last.day == month_last_day(last.year, last.month)) {
        const int next_year = last.month == 12 ? last.year + 1 : last.year;
        const int next_month = last.month % 12 + 1;
        date_from_calendar(next_year, next_month, month_last_day(next_year, next_month), date);
    } else {
        date_add_months(last_statement, 1, date);
    }
    return date;
}

std::string confirmation_for(DayDate ending_date) {
    const CivilDate date = date_decode(ending_date);
    if (ending_date <= 0 || date.month < 1 || date.month > 12) return "Confrm";
    // Days 1 to 10, 11 to 20 and the rest: a statement ending on March 25 gives "EndMar".
    const char* part = date.day <= 10 ? "Beg" : date.day <= 20 ? "Mid" : "End";
    return std::string(part) + std::string(kMonthShortNames[date.month]);
}

int sort_key_for(std::string_view text) {
    const std::string typed = trim(text);
    // Blank text counts as 'D', and a letter without a case also sorts by date.
    switch (typed.empty() ? 'D' : std::toupper(static_cast<unsigned char>(typed.front()))) {
        case 'A':
            return SortByAmount;
        case 'C':
            return SortByCheckNumber;
        case 'I':
            return SortBySide;
        case 'N':
            return SortNone;
        case 'P':
            return SortByPayee;
    }
    return SortByDate;
}

std::string_view sort_key_name(int key) {
    switch (key) {
        case SortNone:
            return "No sort";
        case SortByCheckNumber:
            return "Check Number";
        case SortBySide:
            return "Income/Expense";
        case SortByAmount:
            return "Amount";
        case SortByPayee:
            return "Payee";
    }
    return "Date";
}

// Calling it with -1 undoes an earlier +1 only if the line's amount, kind and account are still
// the same.
void count_confirmed_line(ReconcileState& state, const XactLine& line, int sign) {
    if (line.account != state.account || !has_own_amount(line.kind)) return;
    const MoneySum amount = static_cast<MoneySum>(sign) * line.amount;
    if (is_deposit_side(line.kind)) {
        state.confirmed_deposits += amount;
        state.confirmed_deposit_count += sign;
    } else if (is_payment_side(line.kind)) {
        state.confirmed_debits += amount;
        state.confirmed_debit_count += sign;
    }
}

}  // namespace velkor
