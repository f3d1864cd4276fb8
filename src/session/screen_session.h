#pragma once

#include "queries/report_period.h"
#include "queries/search_criteria.h"

namespace velkor {

// What the screens remember for the run beside the register they work on:
// the criteria of the last search and the choices of the last report, the
// defaults their forms and questions offer next.
struct ScreenSession {
    SearchCriteria search;
    ReportState report;
};

ScreenSession& screen_session();

SearchCriteria& search_criteria();
ReportState& report_state();

// A register was opened: its lists name entries of another register, so
// every search criterion starts again from its default, the dates from
// today's month.
void reset_search_criteria();

// The search's date range becomes the first and last day of today's month
// (today changed).
void reset_search_dates();

}  // namespace velkor
