#pragma once

#include <cstdint>
#include <string>

#include "register/records.h"

namespace velkor {

// The "Register File Limits" form. It starts with the values in `limits`;
// the side column shows `used_n` and the in-use counts against the loaded
// register's limits, or (while a new register is being made, `creating`)
// the limits alone. True when completed with "Go": `limits` then holds the
// four values as the field checks accepted them. False when quit, leaving
// `limits` as it was.
bool limits_form(int used_n, RegisterLimits& limits, bool creating);

// The action of the "Available Memory" button: how many more accounts and
// categories fit beyond the current limits.
void memory_estimate();
// Its message for `free_bytes` of free memory.
std::string memory_estimate_text(const RegisterLimits& limits, std::int64_t free_bytes);

}  // namespace velkor
