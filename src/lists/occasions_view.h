#pragma once

#include "list_files/occasion_calendar.h"
#include "ui/scroll_box.h"
#include "values/types.h"

namespace velkor {

// The occasions screen while it runs: the scroll box over the calendar and
// the first year it shows.
struct OccasionsView {
    ScrollBox box;
    int first_year = kCalendarFirstYear;
    bool done = false;
};
OccasionsView& occasions_view();

// Shows the calendar as `view` places it, after the events changed.
void show_calendar(const CalendarView& view);
// Shows the calendar at the first event on or after `date`.
void show_calendar_at(DayDate date);

// The date part (column 1) and the text part (column 2) of an event line.
constexpr int kDateCell = 1;
constexpr int kTextCell = 2;

// The row of the screen's prompt line and of the questions it asks.
constexpr int kPromptRow = 25;
void show_occasions_prompt();

// Asks "Beginning date for display: " until a date is read; false on Esc.
bool ask_display_date(DayDate& date);

// The screen's commands.
void locate_date();
void insert_events();
void edit_current(int key_class, char ch);
void delete_current();

}  // namespace velkor
