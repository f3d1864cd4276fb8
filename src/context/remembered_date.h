#pragma once

namespace velkor {

// The month slot and year of the date last shown or typed (-1 until there is
// one). A typed date without a month or a year takes them from here, so each
// date field defaults to the month and year most recently seen.
struct RememberedDate {
    int month = -1;
    int year = -1;
};

// That of the run context in use (run_context.h).
RememberedDate& remembered_date();

}  // namespace velkor
