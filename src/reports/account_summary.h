#pragma once

#include <string>
#include <vector>

#include "register/summary_layout.h"

namespace velkor {

// The account summary: for every defined account but CASH, its confirmed
// balance and date, what is still unconfirmed and its current balance.

// An account's two rows on the screen, 77 columns each.
struct SummaryRows {
    std::string first;
    std::string second;
};
SummaryRows summary_screen_rows(int account);

// "view Account Summary": the scrolling screen; returns when it is left.
void view_account_summary();
// "Print Account Summary": the printout through the print job.
void print_account_summary();

}  // namespace velkor
