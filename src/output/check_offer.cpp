/*
 * Gathers the checks among newly recorded transactions and prints them in one run, looking up a
 * payee's address just before its check. `job_ok` links the steps: opening the run sets it,
 * printing stops once it is 0, and closing the run receives it last.
 */
#include "output/check_offer.h"

#include <vector>

#include "output/check_address.h"
#include "output/check_print.h"
#include "output/check_run.h"
#include "queries/check_payments.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "ui/alerts.h"

namespace velkor {

bool print_run_check(const CheckToPrint& check, std::int16_t& job_ok) {
    const CheckFormat& format =
        ledger().accounts[static_cast<std::size_t>(check.account)].check_format;
    NameEntry entry;
    const NameEntry* address = nullptr;
    if (check_prints_address(format) && check_run().names_open) {
        switch (look_up_check_address(check.payee, entry)) {
            case CheckAddress::Skip:
                // A skipped check does not end the run; the next one follows while the job is
                // still good.
                return job_ok != 0;
            case CheckAddress::Found:
                address = &entry;
                break;
            case CheckAddress::None:
                break;
        }
    }
    return print_check(check, address, false, job_ok);
}

void offer_checks(std::span<const std::int16_t> records) {
    std::vector<CheckToPrint> checks;
    bool uses_addresses = false;
    for (const std::int16_t record : records) {
        XactLine line;
        // The order matters: the number is tested before it is read, and check_qualifies needs the
        // line that read_line filled.
        if (record < 1 || !read_line(record, line) || !check_qualifies(line)) continue;
        checks.push_back(
            {line.account, line.date, line.payee, line.amount, line.check_number, line.comment});
        uses_addresses =
            uses_addresses || check_prints_address(ledger().accounts[line.account].check_format);
    }
    if (checks.empty() || !ask_yes_no(0, "Would you like to print checks?", 0).yes) return;
    std::int16_t job_ok = 0;
    if (!open_check_run(uses_addresses, job_ok)) return;
    for (const CheckToPrint& check : checks)
        if (!print_run_check(check, job_ok)) break;
    close_check_run(job_ok);
}

}  // namespace velkor
