#pragma once

namespace velkor {

// The program-wide user preferences, read directly by the parts that use them.
struct Preferences {
    bool month_first_dates = true;  // "Date Format": month first (12/31/87) or day first
};

Preferences& preferences();

}  // namespace velkor
