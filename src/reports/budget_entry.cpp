/*
 * Turns what is typed in a budget cell into an amount for one month or for all twelve.
 * edit_budget_cell repeats the field editor until read_budget_entry accepts the text, and only
 * then does apply_budget_entry touch the item.
 */
#include "reports/budget_entry.h"

#include <string>

#include "reports/budget_rows.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/requests.h"
#include "values/money.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::size_t kSlipLength = 7;
constexpr const char* kEditHint = "<Esc> to cancel edit of current cell.";

bool is_month_line(int line) { return line > kBudgetAllMonthsLine && line < kBudgetTotalsLine; }

}  // namespace

bool read_budget_entry(const BudgetItem& item, int line, std::string_view text, MoneySum& value) {
    const std::string entry = trim(text);
    const bool month_above = is_month_line(line) && is_month_line(line - 1);
    if (month_above && !entry.empty() && entry[0] == '\'') {
        value = item.working[budget_line_slot(line - 1)];
        return true;
    }
    value = money_parse(entry);
    // A short zero is accepted, an empty entry included: "0.00" has four characters and passes,
    // while "0000.00" has seven and is refused.
    return !(entry.size() >= kSlipLength && value == 0);
}

bool apply_budget_entry(BudgetItem& item, int line, MoneySum value) {
    if (line == kBudgetAllMonthsLine) return set_budget(item, 1, 12, value);
    if (!is_month_line(line)) return false;
    const int month = budget_line_slot(line);
    return set_budget(item, month, month, value);
}

bool edit_budget_cell(BudgetItem& item, int line, int row, int column, char first) {
    // The "All months:" cell starts empty, as no single amount stands for twelve months.
    std::string text =
        is_month_line(line) ? money_text(item.working[budget_line_slot(line)], "") : "";
    for (;;) {
        // The character that opened the cell is pushed back as a key for the field editor, then
        // cleared so that a second round does not type it again.
        if (first != 0) push_key(key::Char, static_cast<unsigned char>(first));
        first = 0;
        std::string result;
        int request = kRequestNone;
        edit_cell(row, column, text, 1, "", true, kBudgetCellWidth, kRequestEscape, kEditHint,
                  result, request);
        if (request != kRequestNone) return false;
        MoneySum value = 0;
        if (read_budget_entry(item, line, result, value))
            return apply_budget_entry(item, line, value);
        text = result;
    }
}

}  // namespace velkor
