/*
 * Gives the fixed display name of a month slot, and an empty string for a number outside 0 to 14
 * instead of reading past the table.
 */
#include "register/slot_names.h"

namespace velkor {

const char* slot_long_name(int slot) {
    static const char* const names[] = {
        "Previous Years", "January",      "February",      "March",     "April",   "May",
        "June",           "July",         "August",        "September", "October", "November",
        "December",       "Future Years", "Standard Xacts"};
    return slot >= 0 && slot <= 14 ? names[slot] : "";
}

}  // namespace velkor
