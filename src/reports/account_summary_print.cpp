#include <cstdint>
#include <string>
#include <vector>

#include "output/print_job.h"
#include "reports/account_summary.h"
#include "reports/report_line.h"
#include "values/preferences.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

void print_headings(std::int16_t& job_ok) {
    print_line(spaces(60) + "Date: " + today_date_text(), job_ok);
    std::string title = spaces(80);
    overlay(title, 32, "ACCOUNT SUMMARY");
    print_line(title, job_ok);
    print_line("< < Confirmed > > ACCOUNT   < < Unconfirmed . . . . . . . . . . Unconfirmed > > ",
               job_ok);
    print_line(" Balance    Date   * * *     Deposits        Debits      Oldest Newest  Balance ",
               job_ok);
}

// Double spacing while the doubled list fits the page under its headings.
// The page length is the open job's: a file has no pages, so it is always
// doubled there.
bool double_spaced(int accounts) { return accounts < (preferences().lines_per_page - 3) / 2; }

}  // namespace

void print_account_summary() {
    std::int16_t job_ok = 0;
    print_open(kPrintAnyDestination, job_ok);
    if (!job_ok) return;
    print_wide(false, job_ok);
    print_headings(job_ok);
    std::vector<int> accounts = summary_accounts();
    bool doubled = double_spaced(static_cast<int>(accounts.size()));
    for (int index : accounts) {
        if (!job_ok) break;
        if (doubled) print_blank_lines(1, job_ok);
        print_line(summary_print_line(index), job_ok);
    }
    print_close(job_ok);
}

}  // namespace velkor
