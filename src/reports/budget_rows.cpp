/*
 * Formats the lines of the budget grid as fixed-column text. A line starts as blanks and has its
 * fields written over it: the item's own budget and actual from the BudgetItem, then the overall
 * budgets read through total_budget. Nothing is kept between calls, so a line shows the amounts as
 * they are when it is built.
 */
#include "reports/budget_rows.h"

#include "values/money.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kLineWidth = 78;
constexpr const char* kBudgetPicture = "#######.##";
constexpr const char* kFigurePicture = "########.";

void overlay(std::string& line, int column, const std::string& text) {
    // Replaces as many characters as the text has, so the columns after it stay put; `column`
    // counts from 1.
    line.replace(column - 1, text.size(), text);
}

// Actual, the three TOTAL budgets and the net figure, for a month or (at 0)
// the year.
void overlay_figures(std::string& line, MoneySum actual, int month) {
    const MoneySum income = total_budget(BudgetKind::Categories, Side::Income, month);
    const MoneySum expense = total_budget(BudgetKind::Categories, Side::Expense, month);
    const MoneySum account = total_budget(BudgetKind::Accounts, Side::Income, month);
    overlay(line, 27, money_text(actual, kFigurePicture));
    overlay(line, 37, money_text(income, kFigurePicture));
    overlay(line, 47, money_text(expense, kFigurePicture));
    overlay(line, 57, money_text(account, kFigurePicture));
    // Account budgets are subtracted like expenses: income 3000, expense 2000 and account 400
    // leave 600.
    overlay(line, 69, money_text(income - expense - account, kFigurePicture));
}

}  // namespace

int budget_line_slot(int line) { return fiscal_to_slot(line - 1); }

std::string budget_heading(BudgetKind kind, int number) {
    if (number == 2)
        return "                  Budget    Actual     Income - Expense - Account = Net Income";
    std::string text =
        "                  Current Category            Overall Budget Summary       ";
    // The trailing blank covers the last letter of "Category".
    if (kind == BudgetKind::Accounts) overlay(text, 27, "Account ");
    return text;
}

std::string budget_line_text(const BudgetItem& item, int line) {
    std::string text = spaces(kLineWidth);
    if (line == kBudgetAllMonthsLine) {
        overlay(text, 1, "All months:");
    } else if (line == kBudgetTotalsLine) {
        overlay(text, 1, "Totals:");
        overlay(text, kBudgetCellColumn, money_text(item.budget_total, kBudgetPicture));
        overlay_figures(text, item.actual_total, 0);
    } else {
        // Lines other than 1 and 14 land here, so the line has to be 2 to 13.
        const int month = budget_line_slot(line);
        overlay(text, 1, fit(std::string(kMonthLongNames[month]) + ":", 13));
        overlay(text, kBudgetCellColumn, money_text(item.working[month], kBudgetPicture));
        overlay_figures(text, item.actual[month], month);
    }
    return fit(text, kLineWidth);
}

}  // namespace velkor
