#pragma once

#include <string>

#include "register/records.h"

namespace velkor {

// The three lists that the cash-flow and category reports show: expense
// categories, income categories and accounts, each addressed by report
// position. Categories follow the report order (the user's order until a
// sort rearranges it for the run); accounts follow their display order.

enum class ItemKind { Expenses, Incomes, Accounts };

// What a report reads of one account or category.
struct ReportItem {
    const std::string* name = nullptr;
    const MonthAmounts* amounts = nullptr;  // nullptr: no such position
    bool defined = false;
    bool cash_flow = false;
};

// User positions of the list: its used count.
int item_positions(ItemKind kind);
// The item at a report position; position 0 is the TOTAL entry.
ReportItem report_item(ItemKind kind, int position);
// The user position shown at a report position (the same for accounts).
int item_user_position(ItemKind kind, int position);
int defined_item_count(ItemKind kind);
// The last report position holding a defined item, 0 for none.
int last_defined_position(ItemKind kind);

// The figure of an item that the reports compare against a budget: budget
// less actual, but actual less budget for incomes.
inline MoneySum under_budget(ItemKind kind, MoneySum actual, MoneySum budget) {
    return kind == ItemKind::Incomes ? actual - budget : budget - actual;
}

}  // namespace velkor
