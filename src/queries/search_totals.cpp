/*
 * Lays out a search's category and transfer totals as two text lines whose amounts share the same
 * columns.
 */
#include "queries/search_totals.h"

#include "values/money.h"
#include "values/report_line.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kTotalPicture = "$$######.##";

std::string total_line(std::string_view label, MoneySum amount, std::string_view transfer_label,
                       MoneySum transfers) {
    std::string text = spaces(64);
    overlay(text, 1, label);
    // The expense label is 29 characters long, so its trailing blank lands on position 29; the
    // amount is laid after the label and takes that position over.
    overlay(text, 29, money_text(amount, kTotalPicture));
    overlay(text, 43, transfer_label);
    overlay(text, 54, money_text(transfers, kTotalPicture));
    return trim_right(text);
}

}  // namespace

std::vector<std::string> search_summary_lines(const SearchCriteria& criteria) {
    const auto& t = criteria.totals;
    return {total_line("Total Of Income Categories:", t[kTotalIncome],
                       "Xfer Into:", t[kTotalTransfersIn]),
            total_line("Total Of Expense Categories: ", t[kTotalExpense],
                       "Xfer Out:  ", t[kTotalTransfersOut])};
}

}  // namespace velkor
