/*
 * Changes the order in which categories appear in reports by rearranging the ledger's two order
 * lists, one for incomes and one for expenses; the categories themselves do not move. The command
 * asks how to sort and, for amounts, also which amount and period. Each sort starts from numeric
 * order and runs through one shared routine that differs only in its comparison. A remembered
 * state holds the last answer and whether a sort is in force.
 */
#include "reports/category_sort.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "register/ledger.h"
#include "reports/report_questions.h"
#include "session/screen_session.h"
#include "ui/busy.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "values/text.h"

namespace velkor {

namespace {

enum Answer { Ascending = 1, Descending, ByName, Original };

std::vector<std::int16_t>& order_of(Side side) {
    return side == Side::Income ? ledger().income_report_order : ledger().expense_report_order;
}

int used_count(Side side) {
    return side == Side::Income ? ledger().header.income_used : ledger().header.expense_used;
}

// Null stands both for a position without a category and for a category that is not defined.
const Category* category_shown_at(Side side, int position) {
    const int index = category_at(side, position);
    if (index == 0) return nullptr;
    const Category& category = categories(side)[index];
    return category.defined ? &category : nullptr;
}

// Orders user positions 1 to the used count of `side`: defined categories
// first, among them those that `before` puts first; equal ones keep their
// numeric order.
void sort_side(Side side, const std::function<bool(const Category&, const Category&)>& before) {
    std::vector<std::int16_t>& order = order_of(side);
    // Element 0 of the order list is not sorted. The used count is capped at the last element, so
    // the range cannot run past the end of the list.
    const int used = std::min(used_count(side), static_cast<int>(order.size()) - 1);
    if (used < 2) return;
    std::stable_sort(order.begin() + 1, order.begin() + used + 1,
                     [&](std::int16_t a, std::int16_t b) {
                         const Category* first = category_shown_at(side, a);
                         const Category* second = category_shown_at(side, b);
                         // A defined category goes before an undefined one. Two undefined ones
                         // compare as equal, which the sort needs for a consistent order.
                         if (!first || !second) return first && !second;
                         return before(*first, *second);
                     });
}

// Both lists from numeric order, incomes first.
void sort_both(const std::function<bool(Side, const Category&, const Category&)>& before) {
    // Without this reset, equal categories would keep their places from the previous sort, and the
    // result would depend on what was sorted before.
    reset_report_orders();
    for (Side side : {Side::Income, Side::Expense}) {
        sort_side(side, [&](const Category& a, const Category& b) { return before(side, a, b); });
    }
}

// The caller puts the larger key first, so ascending order negates it: for 50 and 200 the keys -50
// and -200 put 50 first, while descending order compares them as they are.
MoneySum sort_key(AmountKind kind, Side side, const Category& category, bool ascending) {
    const MoneySum actual = category.amounts[kActualBase];
    const MoneySum budget = category.amounts[kBudgetBase];
    MoneySum key = kind == AmountKind::Budget ? budget : actual;
    // The difference depends on the side, so incomes and expenses are passed on as different kinds
    // of item.
    if (kind == AmountKind::Difference)
        key = under_budget(side == Side::Income ? ItemKind::Incomes : ItemKind::Expenses, actual,
                           budget);
    return ascending ? -key : key;
}

bool sort_by_amount_command(bool ascending) {
    if (!ask_amount_kind("Sort on actual, budget or difference category amounts? ", false, true))
        return false;
    // Declining either question leaves the present order alone, since nothing has been rearranged
    // yet.
    if (!ask_period()) return false;
    busy_open("Please wait while categories are sorted.", false);
    sort_by_amount(report_state().kind, ascending);
    busy_close();
    return true;
}

}  // namespace

SortState& sort_state() { return screen_session().remembered<SortState>(); }

void sort_by_amount(AmountKind kind, bool ascending) {
    sort_both([&](Side side, const Category& a, const Category& b) {
        return sort_key(kind, side, a, ascending) > sort_key(kind, side, b, ascending);
    });
    sort_state().sorted = true;
}

void sort_by_name() {
    sort_both([](Side, const Category& a, const Category& b) {
        // Upper case on both sides makes the comparison ignore case; otherwise "Rent" would come
        // before "auto".
        return to_upper(a.name) < to_upper(b.name);
    });
    sort_state().sorted = true;
}

void sort_categories_command() {
    const std::vector<std::string> answers = {"Ascending order", "Descending order",
                                              "category Name", "Original order"};
    SortState& state = sort_state();
    const OptionResult answer = option_window(state.last_answer, kRequestEscape, {}, kCentred,
                                              kCentred, "Sort categories how?", answers);
    if (answer.item == 0) return;
    // Remembered as the next default even if a later question about amount or period is declined.
    state.last_answer = answer.item;
    switch (answer.item) {
        case Ascending:
        case Descending:
            sort_by_amount_command(answer.item == Ascending);
            break;
        case ByName:
            sort_by_name();
            break;
        case Original:
            // The order is reset only when a sort has been recorded here; afterwards the flag is
            // cleared, so choosing this again does nothing.
            if (state.sorted) reset_report_orders();
            state.sorted = false;
            break;
    }
}

}  // namespace velkor
