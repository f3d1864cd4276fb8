/*
 * Keeps one session object for the whole process and hands out references into it, so what one
 * caller writes is what the next one reads.
 */
#include "session/screen_session.h"

#include "values/calendar.h"
#include "values/today.h"

namespace velkor {

ScreenSession& screen_session() {
    // The screens run once per process: their session lasts as long.
    static ScreenSession session;
    return session;
}

// The assignment keeps references to the search and report members valid, but destroys the
// remembered records, so no reference to those may outlive it.
void start_screen_session() { screen_session() = ScreenSession{}; }

SearchCriteria& search_criteria() { return screen_session().search; }

ReportState& report_state() { return screen_session().report; }

void reset_search_criteria() {
    search_criteria() = SearchCriteria{};
    reset_search_dates();
}

void reset_search_dates() {
    const CivilDate today = date_decode(date_today());
    SearchCriteria& criteria = search_criteria();
    criteria.first_date = date_encode(today.year, today.month, 1);
    criteria.last_date =
        date_encode(today.year, today.month, month_last_day(today.year, today.month));
}

}  // namespace velkor
