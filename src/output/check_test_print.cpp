#include "output/check_test_print.h"

#include <cstdint>
#include <string>

#include "context/preferences.h"
#include "output/check_print.h"
#include "printing/print_job.h"
#include "ui/alerts.h"
#include "values/report_line.h"
#include "values/today.h"

namespace velkor {
namespace {

constexpr Money kSampleAmount = 123456;

// Asks for the check forms to be loaded and opens a printer job without page
// breaks; false when the user cancelled or the job did not open.
bool open_check_forms(std::int16_t& job_ok) {
    if (!confirm_caution("Make sure checks are in printer and positioned properly.")) return false;
    job_ok = 0;
    print_open(kPrintPrinterOnly, job_ok);
    if (job_ok == 0) return false;
    print_no_paging();
    return true;
}

std::string pattern_line(int number) {
    std::string line(80, '.');
    for (int column = 10; column <= 80; column += 10)
        overlay(line, column, std::to_string(column));
    overlay(line, 1, "Line");
    overlay(line, 6, std::to_string(number));
    return line;
}

}  // namespace

void print_test_check(int account) {
    std::int16_t job_ok = 0;
    if (!open_check_forms(job_ok)) return;
    const CheckToPrint sample{account,       date_today(), "This  is  the  payee",
                              kSampleAmount, "ChkNum",     0};
    print_check(sample, nullptr, true, job_ok);
    print_close(job_ok);
}

void print_alignment_pattern() {
    // Read before the job opens: suspending the page breaks lengthens the page.
    const int lines = preferences().lines_per_page;
    std::int16_t job_ok = 0;
    if (!open_check_forms(job_ok)) return;
    for (int number = 1; number <= lines && job_ok != 0; ++number)
        print_line(pattern_line(number), job_ok);
    print_close(job_ok);
}

}  // namespace velkor
