/*
 * Maps between calendar line numbers and events, and formats the text of a line. Nothing is stored
 * here: the answers are computed from the count, codes and month_first of the occasions file, so
 * its events must be sorted beforehand. line_to_index and calendar_line undo each other, and the
 * view functions choose the first year, the current line and the top line for a date or an event.
 */
#include "list_files/occasion_calendar.h"

#include <algorithm>
#include <cstdio>

#include "context/messages.h"
#include "list_files/occasions_file.h"
#include "values/calendar.h"
#include "values/month_names.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kEventsShownUnderHeading = 10;

// The line of month `month`'s heading within a block, from 1.
int heading_in_block(int month) { return month + occasions().month_first[month] - 1; }

// The first year shown when the calendar is placed in `year`: the year
// before, unless that would show years no date can hold.
int first_year_for(int year) {
    // The year asked for normally lands in the middle block, but in the first block for the
    // earliest possible year and in the third for the latest.
    int first_year = year - 1;
    if (year < kCalendarFirstYear + 1) first_year = year;
    if (year > kCalendarLastFirstYear + 1) first_year = year - 2;
    return std::clamp(first_year, kCalendarFirstYear, kCalendarLastFirstYear);
}

CalendarView view_in_block(int first_year, int block, int position) {
    CalendarView view;
    view.first_year = first_year;
    const int month = code_month(occasions().codes[position]);
    view.line = calendar_line(block, month, position);
    // The first ten events of a month are shown with the month's heading on top; a later one
    // becomes the top line itself.
    const bool near_heading = position - occasions().month_first[month] < kEventsShownUnderHeading;
    view.first_visible = near_heading ? calendar_line(block, month, 0) : view.line;
    return view;
}

}  // namespace

int calendar_block_lines() { return occasions().count + 12; }

int calendar_line_count() {
    return occasions().count > 0 ? kCalendarYears * calendar_block_lines() : 1;
}

CalendarPlace line_to_index(int line, int first_year) {
    CalendarPlace place;
    const int block_lines = calendar_block_lines();
    place.year = first_year + (line - 1) / block_lines;
    const int in_block = (line - 1) % block_lines + 1;
    // Each month's heading stands below the one before, even when a month is empty, so the last
    // month to pass the test holds the line.
    for (int month = 2; month <= 12; ++month)
        if (heading_in_block(month) <= in_block) place.month = month;
    const int heading = heading_in_block(place.month);
    if (in_block == heading) return place;
    place.position = occasions().month_first[place.month] + in_block - heading - 1;
    if (place.position < 0 || place.position > occasions().count) {
        report_internal_error("event index out of range in line_to_index()");
        place.position = 0;
    }
    return place;
}

int calendar_line(int block, int month, int position) {
    const int heading = block * calendar_block_lines() + heading_in_block(month);
    // In the same example position 2 gives 1 + 2 - 1 + 1 = 3 in the first block.
    return position == 0 ? heading : heading + position - occasions().month_first[month] + 1;
}

std::string centred_line(std::string_view text) {
    // A heading of 14 characters gets (77 - 14) / 2 = 31 blanks in front; a text wider than the
    // line gets none.
    const int left = std::max(0, (kCalendarLineWidth - static_cast<int>(text.size())) / 2);
    return fit(spaces(left) + std::string(text), kCalendarLineWidth);
}

std::string month_heading(int month, int year) {
    char text[40];
    std::snprintf(text, sizeof text, "%s - %4d", std::string(kMonthLongNames[month]).c_str(), year);
    return text;
}

std::string event_line(int position, int year, int width) {
    const int code = occasions().codes[position];
    const int month = code_month(code);
    const int day = code_day(code);
    char date[16];
    std::snprintf(date, sizeof date, "%2d %s", day,
                  std::string(kWeekdayShortNames[day_of_week(year, month, day)]).c_str());
    // The date part takes columns 1 to 7, which brings the text to column 8.
    return fit(fit(date, kEventTextColumn - 1) + event_text(position), width);
}

std::string calendar_line_text(int line, int first_year) {
    const CalendarPlace place = line_to_index(line, first_year);
    if (place.position == 0) return centred_line(month_heading(place.month, place.year));
    return event_line(place.position, place.year, kCalendarLineWidth);
}

CalendarView calendar_view_of(int year, int position) {
    const int first_year = first_year_for(year);
    // The difference is the block that shows `year`, counted from 0.
    return view_in_block(first_year, year - first_year, position);
}

CalendarView calendar_view_at(int year, int month, int day) {
    const int first_year = first_year_for(year);
    const int n = occasions().count;
    // Without events there is no code to look up, and the calendar has just one line.
    if (n == 0) return CalendarView{first_year, 1, 1};
    int block = year - first_year;
    const int code = occasion_code(month, day);
    int position = 1;
    // Stops at the first event on or after the date, or at n + 1 when there is none.
    while (position <= n && occasions().codes[position] < code)
        ++position;
    if (position > n) {
        // Nothing on or after the date this year: the next year's first
        // event, or the last one when no later year is shown.
        if (block + 1 < kCalendarYears) {
            ++block;
            position = 1;
        } else {
            position = n;
        }
    }
    return view_in_block(first_year, block, position);
}

}  // namespace velkor
