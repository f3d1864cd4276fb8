/*
 * Supplies two parallel name tables indexed by month slot; date_parse takes the first short name
 * that agrees, so their order makes "Ma" March, not May.
 */
#include "values/month_names.h"

namespace velkor {

const std::string_view kMonthShortNames[kSlotCount] = {
    "Prv", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
    "Aug", "Sep", "Oct", "Nov", "Dec", "Nxt", "Std",
};

const std::string_view kMonthLongNames[kSlotCount] = {
    "Previous Years", "January",      "February",       "March",     "April",   "May",
    "June",           "July",         "August",         "September", "October", "November",
    "December",       "Future Years", "Standard Xacts",
};

}  // namespace velkor
