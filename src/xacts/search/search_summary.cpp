/*
 * Puts a search's totals and transaction count in a message box and answers whether the user chose
 * to go on.
 */
#include "xacts/search/search_summary.h"

#include "queries/search_totals.h"
#include "ui/message_box.h"

namespace velkor {

bool show_search_summary(const SearchCriteria& criteria) {
    const std::vector<std::string> lines = search_summary_lines(criteria);
    // Both total lines are read by index, so search_summary_lines must return at least two.
    const std::string message = lines[0] + "\n" + lines[1] + "\n\nNumber of transactions: " +
                                std::to_string(criteria.results.size());
    const std::string_view cancel = criteria.printed_output ? "%ECancel Print" : "%ECancel Display";
    // Choice 0 is "Ok", the first in the list.
    return message_box(kBoxScreenWidth, " Search Summary ", message, {"%DOk", cancel}) == 0;
}

}  // namespace velkor
