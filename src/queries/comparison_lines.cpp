/*
 * Formats the rows and headings of the category reports at fixed columns, counted from 1. A row
 * starts as blanks of its full width and is then overlaid, so a missing item leaves the other
 * columns in place. Percentages are shares of the same kind's total, held at report position 0, so
 * the totals must be current before a row is built.
 */
#include "queries/comparison_lines.h"

#include <cmath>

#include "values/money.h"
#include "values/number_format.h"
#include "values/report_line.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr const char* kTotalPicture = "#######.##";
constexpr const char* kNoPercent = "   -  ";
constexpr const char* kAccountPercent = "   -";
constexpr int kSingleColumnStep = 30;

MoneySum actual_total(const ReportItem& item) { return (*item.amounts)[kActualBase]; }
MoneySum budget_total(const ReportItem& item) { return (*item.amounts)[kBudgetBase]; }

std::string share_text(ItemKind kind, MoneySum amount, MoneySum total) {
    return kind == ItemKind::Accounts ? kAccountPercent : percent_text(amount, total);
}

}  // namespace

// Precision falls as the share grows, which keeps the text to six characters: 5.2 gives "(5.20)",
// 12.5 gives "(12.5)", 123 gives "(123.)", and from 1000 on there are stars.
std::string percent_text(MoneySum amount, MoneySum total) {
    if (total == 0) return kNoPercent;
    const double share = static_cast<double>(amount) * 100.0 / static_cast<double>(total);
    const double size = std::fabs(share);
    if (size < 0.01) return kNoPercent;
    std::string text = size < 10     ? real_text(size, "(", "%4.2f", ")")
                       : size < 100  ? real_text(size, "(", "%4.1f", ")")
                       : size < 1000 ? real_text(size, "(", "%3.0f", ".)")
                                     : "(****)";
    if (share < 0) {
        // Makes room for the sign by dropping the last character before the bracket: "(5.20)"
        // becomes "(55.2)" and then "(-5.2)".
        text.replace(2, 3, text.substr(1, 3));
        text[1] = '-';
    }
    return text;
}

std::string comparison_heading(ItemKind kind) {
    std::string text = " Category      Actual   (%)      Budget   (%)    ";
    if (kind == ItemKind::Accounts) overlay(text, 2, "Account ");
    return text + (kind == ItemKind::Incomes ? "Act - Bud " : "Bud - Act ");
}

std::string comparison_row(ItemKind kind, int position) {
    std::string row = spaces(kComparisonWidth);
    const ReportItem item = report_item(kind, position);
    if (!item.amounts) return row;
    // An undefined item that still has amounts shows a bare dash; without amounts the row stays
    // blank.
    if (!item.defined) {
        overlay(row, 6, "-");
        return row;
    }
    const ReportItem totals = report_item(kind, 0);
    overlay(row, 1, position == 0 ? std::string("TOTALS") : *item.name);
    if (position != 0 && !item.cash_flow) overlay(row, 11, "*");
    const MoneySum actual = actual_total(item);
    const MoneySum budget = budget_total(item);
    overlay(row, 12, money_text(actual, kTotalPicture));
    overlay(row, 23, share_text(kind, actual, actual_total(totals)));
    overlay(row, 30, money_text(budget, kTotalPicture));
    overlay(row, 41, share_text(kind, budget, budget_total(totals)));
    // The kind is passed because incomes are compared the other way round, as the heading says.
    overlay(row, 48, money_text(under_budget(kind, actual, budget), "########.##"));
    return row;
}

std::string single_heading(ItemKind kind, bool budget) {
    std::string column = kind == ItemKind::Accounts ? "  Account      " : " Category      ";
    column += budget ? "Budget   (%) " : "Actual   (%) ";
    // Each half is 28 characters; two blanks make the second start at column 31, in step with the
    // 30-column offset of the second item in single_row.
    return column + "  " + column;
}

std::string single_row(ItemKind kind, bool budget, int row) {
    std::string text = spaces(kSingleWidth);
    const int last = last_defined_position(kind);
    const MoneySum total = (*report_item(kind, 0).amounts)[budget ? kBudgetBase : kActualBase];
    for (int k = 0; k < kItemsPerSingleRow; ++k) {
        // Row 3 shows positions 5 and 6; if 5 is the last, the loop stops and the right half stays
        // blank.
        const int position = kItemsPerSingleRow * (row - 1) + k + 1;
        if (position > last) break;
        const int column = kSingleColumnStep * k;
        const ReportItem item = report_item(kind, position);
        if (!item.defined) {
            overlay(text, column + 6, "-");
            continue;
        }
        const MoneySum amount = budget ? budget_total(item) : actual_total(item);
        overlay(text, column + 1, *item.name);
        if (!item.cash_flow) overlay(text, column + 11, "*");
        overlay(text, column + 12, money_text(amount, kTotalPicture));
        overlay(text, column + 23, share_text(kind, amount, total));
    }
    return text;
}

}  // namespace velkor
