/*
 * Carries out the commands on the occasions calendar: locating a date, and adding, changing and
 * deleting events. A command takes the event from the box's current line, asks for what it needs,
 * changes the occasions file and then redraws. Events are stored by month and day only, so the
 * year comes from the calendar line or the typed date and merely decides which part of the
 * calendar is shown. Adding or redating an event sorts the file again, so positions held from
 * before such a call must not be used after it.
 */
#include <string>

#include "context/messages.h"
#include "list_files/occasions_file.h"
#include "lists/occasions_view.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/calendar.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kDisplayDateWidth = 12;
constexpr int kEventDateWidth = 13;

std::string today_text() { return trim(date_text(date_today(), kDateStyleLong)); }

// Asks for a date on the prompt line until one is read; false on Esc.
// `typed` receives the text it was read from.
bool ask_date(const std::string& prompt, int width, const std::string& suggestion,
              const std::string& help, DayDate& date, std::string& typed) {
    typed.clear();
    for (;;) {
        int request = 0;
        prompt_field(kPromptRow, 1, prompt, role_attr(role::Highlight), suggestion, typed, true,
                     width, kRequestEscape, help, nullptr, request);
        // The question was drawn on the prompt row, so the usual prompt returns after each try,
        // Esc included.
        show_occasions_prompt();
        if (request != kRequestNone) return false;
        const DateParse parsed = date_parse(typed);
        if (parsed.ok) {
            date = parsed.date;
            return true;
        }
    }
}

// The event on the current line, 0 on a month heading.
CalendarPlace current_place() {
    OccasionsView& view = occasions_view();
    // With no events there is no line to convert; callers take position 0 as no event.
    if (occasions().count == 0) return CalendarPlace{};
    return line_to_index(view.box.line, view.first_year);
}

// A field in the insertion window: the prompt, then the field at `width`.
bool ask_in_window(int window, int row, const std::string& prompt, const std::string& initial,
                   int width, const std::string& help, std::string& result) {
    FieldSpec field_spec;
    field_spec.window = window;
    field_spec.row = row;
    field_spec.column = 1;
    field_spec.prompt = prompt;
    field_spec.prompt_attr = role_attr(role::Interior);
    // Copied before the edit starts, so a caller may pass one string as both `initial` and
    // `result`, as ask_new_event does.
    field_spec.initial = initial;
    field_spec.width = width;
    field_spec.permissions = kRequestEscape;
    field_spec.help = help;
    int request = 0;
    edit_field(field_spec, result, request);
    return request == kRequestNone;
}

struct NewEvent {
    CivilDate date;
    std::string text;
};

// Asks for the date and the text of a new event in `window`; false when the
// user ended the additions.
bool ask_new_event(int window, NewEvent& event) {
    const std::string date_prompt = "Enter a DATE for the new event: ";
    // Starts as today's date and then holds the last text typed, so a date that could not be read
    // is offered again for correction.
    std::string typed = today_text();
    DateParse parsed;
    do {
        if (!ask_in_window(window, 1, date_prompt, typed, kEventDateWidth,
                           "Enter the month and day (year optional); <Esc> to end additions.",
                           typed)) {
            return false;
        }
        parsed = date_parse(typed);
    } while (!parsed.ok);
    // Shows the date as it was understood, over the typed text. The prompt has 32 characters, so
    // the field starts at column 33.
    window_text(window, 1, static_cast<int>(date_prompt.size()) + 1, role_attr(role::Interior),
                fit(date_text(parsed.date, kDateStyleLong), kEventDateWidth));
    event.date = date_decode(parsed.date);
    // A blank text ends the additions just as Esc does, so no event without text is stored.
    return ask_in_window(window, 2, "Event: ", "", kEventTextWidth, "", event.text) &&
           !trim(event.text).empty();
}

// One addition, asked in a window of its own; the calendar then shows the
// new event. False when the user ended the additions.
bool add_one_event() {
    const int window = open_window(-1, 2, -1, 78, true);
    if (window == 0) return false;
    NewEvent event;
    const bool asked = ask_new_event(window, event);
    // Closed before the result is looked at, so that neither outcome leaves the window over the
    // calendar.
    close_window(window, true);
    if (!asked) return false;
    // For 14 March the code is 3 × 31 + 14 = 107. The codes follow the calendar: 31 January is 62
    // and 1 February is 63.
    const int position = insert_event(occasion_code(event.date.month, event.date.day), event.text);
    // Nothing was stored, so the additions end here.
    if (position == 0) return false;
    show_calendar(calendar_view_of(event.date.year, position));
    return true;
}

// Edits the text on its own calendar line. The order depends on the date code alone, so the event
// keeps its position and redrawing one line is enough; that also clears the field after Esc.
void edit_text(int position, int key_class, char ch) {
    ScrollBox& box = occasions_view().box;
    int row = 0;
    int column = 0;
    scroll_cell_position(box, row, column);
    // Only a typed character is handed on to the field; another key, such as Enter, just opens it.
    if (key_class == key::Char) push_key(key::Char, static_cast<unsigned char>(ch));
    FieldSpec field_spec;
    field_spec.row = row;
    field_spec.column = column;
    field_spec.initial = trim_right(event_text(position));
    field_spec.width = kEventTextWidth;
    field_spec.permissions = kRequestEscape;
    std::string text;
    int request = 0;
    edit_field(field_spec, text, request);
    if (request == kRequestNone && write_event_text(position, text)) occasions().changed = true;
    scroll_draw_line(box, box.line);
}

void edit_date(const CalendarPlace& place, int key_class, char ch) {
    if (key_class == key::Char) push_key(key::Char, static_cast<unsigned char>(ch));
    const int code = occasions().codes[place.position];
    // The stored code has no year, so the date is completed with the year of the calendar line.
    const std::string shown =
        trim(date_text(date_encode(place.year, code_month(code), code_day(code)), kDateStyleLong));
    DayDate date = 0;
    std::string typed;
    // The date offered back unchanged keeps the event where it is (a 29
    // February read in a year without one would become 1 March).
    if (!ask_date("Enter new date for highlighted event: ", kEventDateWidth, shown, "", date,
                  typed) ||
        typed == shown) {
        return;
    }
    const CivilDate at = date_decode(date);
    // Sorting can move the event, so the returned position is the one to show, in the year that
    // was typed.
    const int position = change_event_code(place.position, occasion_code(at.month, at.day));
    show_calendar(calendar_view_of(at.year, position));
}

}  // namespace

bool ask_display_date(DayDate& date) {
    std::string typed;
    return ask_date("Beginning date for display: ", kDisplayDateWidth, today_text(),
                    "Enter the date for start of display.", date, typed);
}

void locate_date() {
    DayDate date = 0;
    if (ask_display_date(date)) show_calendar_at(date);
}

// The limit is tested before each addition, so the message comes before the user is asked for an
// event that would not fit.
void insert_events() {
    do {
        if (occasions().count >= kMaxEvents) {
            report_error("Too many events - maximum number allowed is " +
                         std::to_string(kMaxEvents));
            return;
        }
    } while (add_one_event());
}

void edit_current(int key_class, char ch) {
    const CalendarPlace place = current_place();
    // A month heading, an empty calendar and a file that cannot be written all end in a beep.
    if (place.position == 0 || !occasions().list.writable) return beep();
    // The column of the current cell decides whether the text or the date is edited.
    if (occasions_view().box.column == kTextCell) return edit_text(place.position, key_class, ch);
    edit_date(place, key_class, ch);
}

void delete_current() {
    const CalendarPlace place = current_place();
    if (place.position == 0) return beep();
    if (!ask_yes_no(0, "Delete currently highlighted event?", 0).yes) return;
    // Read before the deletion, after which this position may hold another event or none.
    const int code = occasions().codes[place.position];
    if (!delete_event(place.position)) return;
    // The calendar is shown again at the deleted event's date, so the user stays at the same
    // place.
    show_calendar_at(date_encode(place.year, code_month(code), code_day(code)));
}

}  // namespace velkor
