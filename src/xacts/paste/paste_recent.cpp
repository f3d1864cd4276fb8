/*
 * Shows the current account's recent transactions in a view for reading only, one line each, with
 * the highlight on the newest. The lines are read from the ledger once, when the view opens, and
 * kept in the screen session; the view's text callback formats them from there on each redraw.
 */
#include <string>
#include <vector>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "session/screen_session.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/text.h"
#include "xacts/paste/paste_state.h"
#include "xacts/paste/paste_view.h"

namespace velkor {

namespace {

constexpr int kWidth = 59;

// The account's latest transactions, oldest first, as the view shows them.
struct RecentShown {
    std::vector<XactLine> lines;
};

std::vector<XactLine>& shown() { return screen_session().remembered<RecentShown>().lines; }

std::string row_text(int line, int) {
    if (line < 1 || line > static_cast<int>(shown().size())) return {};
    const XactLine& xact = shown()[line - 1];
    std::string text = spaces(kWidth - 2);
    // Columns count from the window's frame: column 2 is the first inside.
    const auto place = [&text](int column, const std::string& piece) {
        // Each piece overwrites as many blanks as it is long, so the row keeps its 57 characters:
        // column 11 is offset 9, and a nine-character amount at column 50 fills offsets 48 to 56.
        text.replace(column - 2, piece.size(), piece);
    };
    place(2, date_text(xact.date, kDateStyleColumn));
    place(11, fit(xact.payee, 20));
    place(32, fit(shown_category_name(xact), 10));
    place(43, fit(xact.check_number, 6));
    place(50, money_text(xact.amount, "$#####.##"));
    return text;
}

// The account's recent transactions that still exist, oldest first.
std::vector<XactLine> latest_xacts(int account) {
    std::vector<XactLine> lines;
    const Ledger& led = ledger();
    if (account < 1 || account >= static_cast<int>(led.accounts.size())) return lines;
    for (const std::int16_t record : led.accounts[account].recent) {
        // Record numbers count from 1 to record_count; others are skipped before anything is read.
        if (record < 1 || record > led.header.record_count) continue;
        XactLine line;
        if (read_line(record, line) && line.kind > 0) lines.push_back(line);
    }
    return lines;
}

}  // namespace

bool show_recent_xacts() {
    PasteState& s = paste_state();
    shown() = latest_xacts(s.account);
    // A list that is not empty also proves the account number is in range, which the title below
    // relies on.
    if (shown().empty()) {
        report_warning("The list of recent transactions for the current account is empty.");
        return false;
    }
    PasteViewLayout view;
    view.title =
        " Latest transactions for \"" + trim_right(ledger().accounts[s.account].name) + "\" ";
    view.left = (80 - kWidth) / 2 + 1;
    view.width = kWidth;
    view.lines = static_cast<int>(shown().size());
    view.cell_width = kWidth - 2;
    view.text = row_text;
    const int visible = kPasteAreaLast - 2;
    const int first = std::max(1, view.lines - visible + 1);  // the newest when not all fit
    open_paste_view(view, first, view.lines, 1);
    // open_list compares this with the current account to avoid opening the same view again.
    s.recent_account = s.account;
    return true;
}

}  // namespace velkor
