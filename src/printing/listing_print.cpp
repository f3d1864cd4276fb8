/*
 * Prints the listing of a search as one print job, from opening to closing.
 */
#include "printing/listing_print.h"

#include <cstdint>

#include "printing/print_job.h"
#include "printing/print_job_output.h"
#include "queries/listing_report.h"

namespace velkor {

void print_listing(const SearchCriteria& criteria) {
    std::int16_t job_ok = 0;
    print_open(kPrintAnyDestination, job_ok);
    if (!job_ok) return;
    // Read after print_open, because opening a job to the screen turns wide mode off.
    const bool wide = print_wide_enabled();
    print_wide(wide, job_ok);
    PrintJobOutput out(job_ok);
    write_listing(criteria, wide, out);
    if (wide) print_wide(false, job_ok);
    print_close(job_ok);
}

}  // namespace velkor
