#pragma once

#include <string>
#include <vector>

#include "values/types.h"

namespace velkor {

// The account summary: for every defined account but CASH, its confirmed
// balance and date, what is still unconfirmed and its current balance.

// The internal indexes of the accounts listed, in the user's order: the
// defined accounts of the user positions before the last, which is CASH.
std::vector<int> summary_accounts();
// The current balances of those accounts added up.
MoneySum summary_total(const std::vector<int>& accounts);

// An account's two rows on the screen, 77 columns each.
struct SummaryRows {
    std::string first;
    std::string second;
};
SummaryRows summary_screen_rows(int account);
// An account's line of the printout, 80 columns.
std::string summary_print_line(int account);

// "view Account Summary": the scrolling screen; returns when it is left.
void view_account_summary();
// "Print Account Summary": the printout through the print job.
void print_account_summary();

}  // namespace velkor
