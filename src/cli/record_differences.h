#pragma once

#include <string>
#include <vector>

#include "register/records.h"

namespace velkor {

// The fields in which a record as the file held it differs from the record
// validation rebuilt, one text each: "unconfirmed payment count 4, rebuilt 2".
// Amounts are in currency units, dates numeric. Empty when only bytes that no
// field names differ.
std::vector<std::string> account_differences(const Account& before, const Account& after);
std::vector<std::string> category_differences(const Category& before, const Category& after);
std::vector<std::string> xact_differences(const Xact& before, const Xact& after);

}  // namespace velkor
