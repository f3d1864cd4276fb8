/*
 * Chooses the accounts of the summary, adds up their balances and builds the text of the printout.
 * summary_accounts turns user positions into internal indexes, and the total and the account lines
 * work from those indexes. Each line is made by laying fields over 80 blanks, so the column
 * numbers in summary_print_line and the hand-spaced headings have to be changed together.
 */
#include "register/summary_layout.h"

#include <string>

#include "register/ledger.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/number_format.h"
#include "values/report_line.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kPrintLineWidth = 80;

// A count of unconfirmed transactions on the printout: in parentheses while
// it has two digits, plainly from 100 on.
std::string printed_count(std::int16_t count) {
    // A count of 99 takes the first pattern, 100 the second.
    return integer_text(count, count < 100 ? "_(##_)" : " ###");
}

}  // namespace

bool has_unconfirmed(const Account& account) {
    return account.unconfirmed_deposit_count != 0 || account.unconfirmed_payment_count != 0;
}

std::vector<int> summary_accounts() {
    std::vector<int> listed;
    int last = ledger().header.accounts_used;
    // The last used position is left out: with accounts_used at 5, positions 1 to 4 are tried.
    // Positions that map to index 0 or to an undefined account are skipped.
    for (int position = 1; position < last; ++position) {
        int index = account_at(position);
        if (index != 0 && ledger().accounts[index].defined) listed.push_back(index);
    }
    return listed;
}

MoneySum summary_total(const std::vector<int>& accounts) {
    MoneySum total = 0;
    for (int index : accounts)
        total += account_balance(index);
    return total;
}

std::vector<std::string> summary_print_headings(const std::string& today_text) {
    std::string title = spaces(kPrintLineWidth);
    overlay(title, 32, "ACCOUNT SUMMARY");
    return {spaces(60) + "Date: " + today_text, title,
            "< < Confirmed > > ACCOUNT   < < Unconfirmed . . . . . . . . . . Unconfirmed > > ",
            " Balance    Date   * * *     Deposits        Debits      Oldest Newest  Balance "};
}

bool summary_double_spaced(int accounts, int lines_per_page) {
    // Three lines are set aside and the rest halved, rounding down. A page of 60 lines gives 28,
    // so 27 accounts are double spaced (54 lines and four headings) and 28 are not.
    return accounts < (lines_per_page - 3) / 2;
}

// The index is used unchecked, so it must be a valid internal index such as summary_accounts
// returns, not a user position.
std::string summary_print_line(int index) {
    const Account& account = ledger().accounts[index];
    std::string line = spaces(kPrintLineWidth);
    overlay(line, 1, money_text(account.confirmed_balance, "$$####.##"));
    overlay(line, 11, date_text(account.confirmed_date, kDateStyleShort));
    overlay(line, 18, account.name);
    overlay(line, 29, money_text(account.unconfirmed_deposit_sum, "$$####.##"));
    overlay(line, 39, printed_count(account.unconfirmed_deposit_count));
    overlay(line, 43, money_text(account.unconfirmed_payment_sum, "$$####.##"));
    overlay(line, 53, printed_count(account.unconfirmed_payment_count));
    // Without unconfirmed transactions the two dates mean nothing: validation sets both to today
    // for such accounts. Dashes are printed in their place.
    if (has_unconfirmed(account)) {
        overlay(line, 58, date_text(account.earliest_unconfirmed, kDateStyleShort));
        overlay(line, 65, date_text(account.latest_unconfirmed, kDateStyleShort));
    } else {
        overlay(line, 58, "  -      -  ");
    }
    // The balance pattern has one digit more than those of the other sums on the line.
    overlay(line, 71, money_text(account_balance(index), "$$#####.##"));
    return line;
}

}  // namespace velkor
