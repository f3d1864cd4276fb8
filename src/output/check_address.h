#pragma once

#include <string>

#include "list_files/name_entry.h"

namespace velkor {

// What the address lookup settled on for one check.
enum class CheckAddress {
    Found,  // print with the entry's name and address
    None,   // print without an address
    Skip,   // do not print this check
};

// Looks the payee up in the names file of the check run (which must be open)
// and lets the user pick, verify, add or edit the address: "Use Address for
// which name?" when the payee matches none or several entries, the
// verification window for a single match while the run verifies addresses.
// The entry to print goes to `entry` when Found.
CheckAddress look_up_check_address(const std::string& payee, NameEntry& entry);

}  // namespace velkor
