/*
 * Opens the names file and the printer job for a run of checks, in that order, and closes the
 * names file again if the job does not open.
 */
#include "output/check_run.h"

#include "list_files/names_file.h"
#include "printing/print_job.h"
#include "session/screen_session.h"
#include "ui/alerts.h"

namespace velkor {
namespace {

void close_run_names() {
    if (check_run().names_open) close_names_file();
    check_run().names_open = false;
}

}  // namespace

CheckRun& check_run() { return screen_session().remembered<CheckRun>(); }

bool open_check_run(bool uses_addresses, std::int16_t& job_ok) {
    CheckRun& run = check_run();
    // The session remembers this object between runs, so it is reset to keep an earlier run's
    // answers from carrying over.
    run = CheckRun{};
    job_ok = 0;
    if (uses_addresses) {
        run.names_open = open_names_quietly();
        if (!run.names_open &&
            !ask_yes_no(0, "Addresses cannot be recalled/stored. Continue to print checks?", 0).yes)
            return false;
    }
    print_quiet();
    print_open(kPrintPrinterOnly, job_ok);
    if (job_ok == 0) {
        close_run_names();
        return false;
    }
    print_no_paging();
    return true;
}

void close_check_run(std::int16_t& job_ok) {
    close_run_names();
    print_close(job_ok);
}

}  // namespace velkor
