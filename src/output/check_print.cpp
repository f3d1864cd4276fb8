#include "output/check_print.h"

#include "output/print_job.h"
#include "register/ledger.h"

namespace velkor {

bool print_check(const CheckToPrint& check, const NameEntry* address, bool test_mode,
                 std::int16_t& job_ok) {
    const CheckFormat& format =
        ledger().accounts[static_cast<std::size_t>(check.account)].check_format;
    for (const std::string& line : check_lines(format, check, address, test_mode)) {
        if (job_ok == 0) break;
        print_line(line, job_ok);
    }
    return job_ok != 0;
}

}  // namespace velkor
