/*
 * Checks a month index just read against the header's record count, which must therefore be loaded
 * first. The index in memory is cleaned in both modes; the mode decides whether the file is
 * corrected too.
 */
#include "register/index_purge.h"

#include <string>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "values/month_names.h"

namespace velkor {

int purge_month_index(const RegisterLimits& limits, int slot, MonthIndex& index) {
    const int removed = remove_bad_references(index, ledger().header.record_count);
    if (removed == 0) return 0;
    const std::string month(kMonthLongNames[slot]);
    // The stale entries stay in a read-only file, so the warning returns at each read.
    if (ledger().read_only) {
        report_warning("Bad index reference in " + month +
                       ". Problem may indicate corrupted VELKOR.REG file.");
        return removed;
    }
    write_month_index(limits, slot, index);
    report_warning("Bad index reference in " + month +
                   ". Problem fixed but may indicate corrupted VELKOR.REG file.");
    return removed;
}

}  // namespace velkor
