#pragma once

#include <cstdint>
#include <span>

#include "printing/check_layout.h"
#include "register/records.h"

namespace velkor {

// Prints one check of the open run. When the account's format places the
// address and the run has the names file, the payee's address is looked up
// first, which may skip the check. Returns whether the run may go on.
bool print_run_check(const CheckToPrint& check, std::int16_t& job_ok);

// After transactions are recorded (their record numbers; entries below 1,
// deleted or not yet recorded lines, are passed over): when any of them
// qualifies, asks "Would you like to print checks?" once and prints the
// qualifying ones in one run.
void offer_checks(std::span<const std::int16_t> records);

}  // namespace velkor
