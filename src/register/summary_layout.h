#pragma once

#include <string>
#include <vector>

#include "register/records.h"
#include "values/types.h"

namespace velkor {

// The account summary's content and its printed layout, without a screen:
// for every defined account but CASH, its confirmed balance and date, what
// is still unconfirmed and its current balance.

// True when the account has unconfirmed deposits or debits.
bool has_unconfirmed(const Account& account);

// The internal indexes of the accounts listed, in the user's order: the
// defined accounts of the user positions before the last, which is CASH.
std::vector<int> summary_accounts();
// The current balances of those accounts added up.
MoneySum summary_total(const std::vector<int>& accounts);

// The four heading lines of the printout, the first dated `today_text`.
std::vector<std::string> summary_print_headings(const std::string& today_text);
// True when `accounts` lines are printed with a blank line before each: the
// doubled list fits a page of `lines_per_page` under its headings.
bool summary_double_spaced(int accounts, int lines_per_page);
// An account's line of the printout, 80 columns.
std::string summary_print_line(int account);

}  // namespace velkor
