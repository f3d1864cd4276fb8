#pragma once

#include <string>
#include <string_view>

#include "values/calendar.h"

namespace velkor {

// The occasions as a calendar over three years: one block of count + 12
// lines per year, each month's heading followed by that month's events. With
// no events the calendar is a single line.

constexpr int kCalendarYears = 3;
constexpr int kCalendarLineWidth = 77;
constexpr int kEventDateWidth = 6;   // "dd Www"
constexpr int kEventTextColumn = 8;  // where the event text stands, from 1
// The first year a calendar may show; its third year is at most the last
// year a date can hold.
constexpr int kCalendarFirstYear = kFirstYear;
constexpr int kCalendarLastFirstYear = kLastYear - (kCalendarYears - 1);

int calendar_block_lines();
int calendar_line_count();

// What a calendar line shows: the year and month, and the event's position
// (0 for a month heading).
struct CalendarPlace {
    int year = 0;
    int month = 1;
    int position = 0;
};
CalendarPlace line_to_index(int line, int first_year);
// The line of an event (position from 1) or of a month heading (position 0)
// in block `block` (0 to 2).
int calendar_line(int block, int month, int position);

// `text` centred on a line of the calendar's width.
std::string centred_line(std::string_view text);
// "Month - year", as the calendar and the printed list head each month.
std::string month_heading(int month, int year);
// The event at `position` as a line of `width` columns: its day, the weekday
// of that date in `year` and, from kEventTextColumn, its text.
std::string event_line(int position, int year, int width);

// The 77 columns of a line: a centred "Month - year" heading, or the day,
// the weekday of that date in the block's year and the event text.
std::string calendar_line_text(int line, int first_year);

// Where the calendar stands when it is shown at a date: the first year
// shown, the current line and the first visible line.
struct CalendarView {
    int first_year = 0;
    int line = 1;
    int first_visible = 1;
};
CalendarView calendar_view_at(int year, int month, int day);
// The view of event `position` in the block of `year`.
CalendarView calendar_view_of(int year, int position);

}  // namespace velkor
