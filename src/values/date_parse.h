#pragma once

#include <string_view>

#include "values/types.h"

namespace velkor {

struct DateParse {
    DayDate date = 0;  // not to be used when !ok
    bool ok = false;   // false: the mistake has been reported as an error
};

// Reads a typed date: "today" or any leading part of it, or up to three parts
// (month, day, year in the month-first format; day, month, year in the
// day-first one) separated by any of ", / - ." and spaces. The month may be a
// number or a leading part of its name; a missing month or year comes from
// the remembered date, the current month or the register year.
DateParse date_parse(std::string_view text);

}  // namespace velkor
