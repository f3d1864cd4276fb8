/*
 * Builds the account summary as one UTF-8 string: today's date text is remade first because the
 * headings take it, then come the headings and one line per account.
 */
#include "cli/summary_text.h"

#include <vector>

#include "cli/register_entries.h"
#include "context/preferences.h"
#include "register/summary_layout.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

std::string summary_text() {
    make_today_date_text();
    std::string out;
    for (const std::string& heading : summary_print_headings(today_date_text()))
        out += utf8_text(trim_right(heading)) + "\n";
    const std::vector<int> accounts = summary_accounts();
    // Spacing is settled once, from the account count and page length.
    const bool doubled =
        summary_double_spaced(static_cast<int>(accounts.size()), preferences().lines_per_page);
    for (int index : accounts) {
        if (doubled) out += "\n";
        out += utf8_text(trim_right(summary_print_line(index))) + "\n";
    }
    return out;
}

}  // namespace velkor
