/*
 * Lays out a search's totals as two fixed-column text lines and shows them in a message box with
 * the number of transactions, where the user can go on or cancel.
 */
#include "xacts/search_summary.h"

#include "ui/message_box.h"
#include "values/money.h"
#include "values/report_line.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kTotalPicture = "$$######.##";

// The fields are laid in order over 64 blanks. The expense label is 29 characters long with its
// final blank, and the amount laid later at column 29 covers that blank.
std::string total_line(std::string_view label, MoneySum amount, std::string_view transfer_label,
                       MoneySum transfers) {
    std::string text = spaces(64);
    overlay(text, 1, label);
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

// The count is the size of the kept results, so a search cut at its limit shows the limit.
bool show_search_summary(const SearchCriteria& criteria) {
    const std::vector<std::string> lines = search_summary_lines(criteria);
    const std::string message = lines[0] + "\n" + lines[1] + "\n\nNumber of transactions: " +
                                std::to_string(criteria.results.size());
    const std::string_view cancel = criteria.printed_output ? "%ECancel Print" : "%ECancel Display";
    return message_box(kBoxScreenWidth, " Search Summary ", message, {"%DOk", cancel}) == 0;
}

}  // namespace velkor
