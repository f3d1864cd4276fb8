#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "register/xact_line.h"

namespace velkor {

// One transaction as the user entered it: a payment or deposit alone, a
// split header with its parts (a transfer part followed by its counterpart
// in the receiving account), or a transfer with its counterpart.
struct RegisterEntry {
    std::vector<XactLine> lines;        // the first is the payment, deposit, header or paying end
    std::vector<std::string> comments;  // per line, "" for none
};

// Every transaction of the loaded register outside the standard sets, in
// date order (the month slots in fiscal order, each month's index in its
// order), grouped into entries.
std::vector<RegisterEntry> register_entries();

// A date as ISO 8601: "1990-07-31".
std::string iso_date(DayDate date);

// A text of the register (code page 437) in UTF-8.
std::string utf8_text(std::string_view cp437);

}  // namespace velkor
