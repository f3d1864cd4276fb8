#include <cstdint>
#include <string>
#include <vector>

#include "context/preferences.h"
#include "printing/print_job.h"
#include "reports/account_summary.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

void print_account_summary() {
    std::int16_t job_ok = 0;
    print_open(kPrintAnyDestination, job_ok);
    if (!job_ok) return;
    print_wide(false, job_ok);
    for (const std::string& heading : summary_print_headings(today_date_text()))
        print_line(heading, job_ok);
    std::vector<int> accounts = summary_accounts();
    // The page length is the open job's: a file has no pages, so it is always
    // doubled there.
    bool doubled =
        summary_double_spaced(static_cast<int>(accounts.size()), preferences().lines_per_page);
    for (int index : accounts) {
        if (!job_ok) break;
        if (doubled) print_blank_lines(1, job_ok);
        print_line(summary_print_line(index), job_ok);
    }
    print_close(job_ok);
}

}  // namespace velkor
