#include <string>

#include "register/ledger.h"
#include "reports/account_summary.h"
#include "reports/report_line.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/number_format.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kScreenRowWidth = 77;
constexpr int kPrintLineWidth = 80;

bool has_unconfirmed(const Account& account) {
    return account.unconfirmed_deposit_count != 0 || account.unconfirmed_payment_count != 0;
}

// A count of unconfirmed transactions on the printout: in parentheses while
// it has two digits, plainly from 100 on.
std::string printed_count(std::int16_t count) {
    return integer_text(count, count < 100 ? "_(##_)" : " ###");
}

}  // namespace

std::vector<int> summary_accounts() {
    std::vector<int> listed;
    int last = ledger().header.accounts_used;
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

SummaryRows summary_screen_rows(int index) {
    const Account& account = ledger().accounts[index];
    SummaryRows rows{spaces(kScreenRowWidth), spaces(kScreenRowWidth)};
    overlay(rows.first, 2, account.name);
    overlay(rows.first, 16, money_text(account_balance(index), "$######.##"));
    overlay(rows.first, 38, money_text(account.confirmed_balance, "$######.##"));
    overlay(rows.first, 58, date_text(account.confirmed_date, kDateStyleNumeric));

    overlay(rows.second, 16, money_text(account.unconfirmed_deposit_sum, "$$#####.##"));
    overlay(rows.second, 29, integer_text(account.unconfirmed_deposit_count, "_(###_)"));
    overlay(rows.second, 38, money_text(account.unconfirmed_payment_sum, "$$#####.##"));
    overlay(rows.second, 49, integer_text(account.unconfirmed_payment_count, "_(###_)"));
    if (has_unconfirmed(account)) {
        overlay(rows.second, 58, date_text(account.earliest_unconfirmed, kDateStyleNumeric));
        overlay(rows.second, 70, date_text(account.latest_unconfirmed, kDateStyleNumeric));
    } else {
        overlay(rows.second, 61, "-");
        overlay(rows.second, 73, "-");
    }
    return rows;
}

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
    if (has_unconfirmed(account)) {
        overlay(line, 58, date_text(account.earliest_unconfirmed, kDateStyleShort));
        overlay(line, 65, date_text(account.latest_unconfirmed, kDateStyleShort));
    } else {
        overlay(line, 58, "  -      -  ");
    }
    overlay(line, 71, money_text(account_balance(index), "$$#####.##"));
    return line;
}

}  // namespace velkor
