/*
 * Prints the events of a period by going through the one event table again for each year the
 * period touches, so an event is listed in each year where its day falls inside. The print job is
 * opened before the events file, and once it is open each way out closes it.
 */
#include "lists/occasions_print.h"

#include <cstdint>

#include "context/messages.h"
#include "list_files/occasion_calendar.h"
#include "list_files/occasions_file.h"
#include "lists/occasions_open.h"
#include "printing/print_job.h"
#include "values/calendar.h"

namespace velkor {

namespace {

constexpr int kPrintLineWidth = 80;

}  // namespace

void print_occasions_list(DayDate start, DayDate end) {
    std::int16_t job_ok = 0;
    print_open(kPrintAnyDestination, job_ok);
    if (!job_ok) return;
    if (!open_occasions()) return print_close(job_ok);
    if (occasions().count == 0) {
        report_warning("There are no events in the special events file.");
    }
    const CivilDate from = date_decode(start);
    const CivilDate to = date_decode(end);
    const int first_code = occasion_code(from.month, from.day);
    const int last_code = occasion_code(to.month, to.day);
    int headed_month = 0;
    int headed_year = 0;
    for (int year = from.year; year <= to.year && job_ok && occasions().count > 0; ++year) {
        for (int position = 1; position <= occasions().count && job_ok; ++position) {
            const int code = occasions().codes[position];
            // Only the outer years are cut: from 15 November 2023 to 10 February 2024, 2023 skips
            // codes below the first and 2024 codes above the last.
            if ((year == from.year && code < first_code) || (year == to.year && code > last_code)) {
                continue;
            }
            const int month = code_month(code);
            // The year counts too: a table with March events alone needs a new heading each year.
            if (month != headed_month || year != headed_year) {
                print_need_lines(2, "", job_ok);
                print_centered(month_heading(month, year), job_ok);
                headed_month = month;
                headed_year = year;
            }
            print_line(event_line(position, year, kPrintLineWidth), job_ok);
        }
    }
    close_occasions();
    print_close(job_ok);
}

}  // namespace velkor
