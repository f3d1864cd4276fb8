/*
 * Lays out an account's two screen rows by placing formatted amounts, counts and dates at fixed
 * columns over blanks, balances in the first row and unconfirmed sums in the second.
 */
#include <string>

#include "register/ledger.h"
#include "register/summary_layout.h"
#include "reports/account_summary.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/number_format.h"
#include "values/report_line.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kScreenRowWidth = 77;

}  // namespace

SummaryRows summary_screen_rows(int index) {
    const Account& account = ledger().accounts[index];
    SummaryRows rows{spaces(kScreenRowWidth), spaces(kScreenRowWidth)};
    // The account summary screen draws its headings as literal text above these columns, so a
    // field moved here needs its heading moved too.
    overlay(rows.first, 2, account.name);
    overlay(rows.first, 16, money_text(account_balance(index), "$######.##"));
    overlay(rows.first, 38, money_text(account.confirmed_balance, "$######.##"));
    overlay(rows.first, 58, date_text(account.confirmed_date, kDateStyleNumeric));

    overlay(rows.second, 16, money_text(account.unconfirmed_deposit_sum, "$$#####.##"));
    overlay(rows.second, 29, integer_text(account.unconfirmed_deposit_count, "_(###_)"));
    overlay(rows.second, 38, money_text(account.unconfirmed_payment_sum, "$$#####.##"));
    overlay(rows.second, 49, integer_text(account.unconfirmed_payment_count, "_(###_)"));
    // With nothing unconfirmed there are no dates to show; a dash stands inside each date's place
    // instead, at 61 for the date starting at 58 and at 73 for the one at 70.
    if (has_unconfirmed(account)) {
        overlay(rows.second, 58, date_text(account.earliest_unconfirmed, kDateStyleNumeric));
        overlay(rows.second, 70, date_text(account.latest_unconfirmed, kDateStyleNumeric));
    } else {
        overlay(rows.second, 61, "-");
        overlay(rows.second, 73, "-");
    }
    return rows;
}

}  // namespace velkor
