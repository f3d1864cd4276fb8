#pragma once

#include <cstdint>

#include "printing/check_layout.h"

namespace velkor {

// Sends one check to the open printer job with the format of its account:
// exactly Lines per check lines, so that consecutive checks stay aligned.
// A check whose amount in words does not fit its line is printed only when
// the user says so; a skipped check prints nothing. Returns whether the run
// may go on (`job_ok`).
bool print_check(const CheckToPrint& check, const NameEntry* address, bool test_mode,
                 std::int16_t& job_ok);

}  // namespace velkor
