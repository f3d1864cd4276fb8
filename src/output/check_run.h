#pragma once

#include <cstdint>

namespace velkor {

// A run of checks: the printer job, and the names file while addresses are
// printed.
struct CheckRun {
    bool verify_addresses = true;  // ask before using a single matching address
    bool names_open = false;       // the names file was opened for this run
};

CheckRun& check_run();

// Opens the run; `uses_addresses` when some check of the run has a format
// that prints the address. When the names file cannot be opened the user may
// go on without addresses. True when checks may be printed (`job_ok` set).
bool open_check_run(bool uses_addresses, std::int16_t& job_ok);
// Closes the names file when the run opened it, and the printer job.
void close_check_run(std::int16_t& job_ok);

}  // namespace velkor
