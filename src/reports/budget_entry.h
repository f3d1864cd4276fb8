#pragma once

#include <string_view>

#include "reports/budget_item.h"

namespace velkor {

// What a typed budget entry means on a grid line: the trimmed text, with a
// leading "'" on the February to December lines copying the month above and
// anything else read as an amount. False when the entry is refused (seven or
// more characters reading as zero, most likely a slip).
bool read_budget_entry(const BudgetItem& item, int line, std::string_view text, MoneySum& value);

// Applies an accepted value to its line: "All months:" sets every month.
// True when a month changed.
bool apply_budget_entry(BudgetItem& item, int line, MoneySum value);

// Edits the budget cell of `line` in place at `row`, `column`, starting with
// `first` when it is not 0; a refused entry is edited again, Esc keeps the
// old value. True when the budget changed.
bool edit_budget_cell(BudgetItem& item, int line, int row, int column, char first);

}  // namespace velkor
