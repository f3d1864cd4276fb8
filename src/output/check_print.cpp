#include "output/check_print.h"

#include <string>

#include "printing/print_job.h"
#include "register/ledger.h"
#include "ui/alerts.h"
#include "values/money.h"
#include "values/text.h"

namespace velkor {

namespace {

// A check whose amount in words would be cut is not one to sign: the user
// decides whether it is printed.
bool print_cut_words_anyway(const CheckToPrint& check) {
    std::string named = "Check";
    if (!trim(check.check_number).empty()) named += " " + trim(check.check_number);
    named += " to " + trim(check.payee) + " for " + trim(money_text(check.amount, "$$######.##"));
    return ask_yes_no(0, named + ": the amount in words does not fit on its line. Print it anyway?",
                      0)
        .yes;
}

}  // namespace

bool print_check(const CheckToPrint& check, const NameEntry* address, bool test_mode,
                 std::int16_t& job_ok) {
    const CheckFormat& format =
        ledger().accounts[static_cast<std::size_t>(check.account)].check_format;
    if (!test_mode && !check_words_fit(format, check.amount) && !print_cut_words_anyway(check))
        return job_ok != 0;
    for (const std::string& line : check_lines(format, check, address, test_mode)) {
        if (job_ok == 0) break;
        print_line(line, job_ok);
    }
    return job_ok != 0;
}

}  // namespace velkor
