#include <array>
#include <string>

#include "lists/occasions_print.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/requests.h"
#include "ui/windows.h"
#include "values/calendar.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/register_calendar.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kDateWidth = 13;
constexpr int kLabelWidth = 15;

struct PeriodField {
    const char* label;
    const char* help;
};

constexpr std::array<PeriodField, 2> kFields = {{
    {"Starting date", "Enter starting date for occasions list."},
    {"Ending date", "Enter ending date for occasions list."},
}};

std::string shown(DayDate date) { return trim(date_text(date, kDateStyleLong)); }

void show_field(int window, int field, DayDate date) {
    window_text(window, field + 1, 2, role_attr(role::Interior), kFields[field].label);
    window_text(window, field + 1, kLabelWidth + 1, role_attr(role::Field),
                fit(shown(date), kDateWidth));
}

// Edits one field; answers the request that ended it. A date that cannot be
// read keeps the user in the field.
int edit_period_field(int window, int field, DayDate& date) {
    for (;;) {
        FieldSpec spec;
        spec.window = window;
        spec.row = field + 1;
        spec.column = kLabelWidth + 1;
        spec.initial = shown(date);
        spec.width = kDateWidth;
        spec.permissions = kRequestEscape | kRequestBackup | kRequestUpDown;
        spec.help = kFields[field].help;
        std::string typed;
        int request = 0;
        edit_field(spec, typed, request);
        if (request == kRequestEscape) return request;
        const DateParse parsed = date_parse(typed);
        if (!parsed.ok) continue;
        date = parsed.date;
        if (request == kRequestUpDown) get_key(false);  // the Up or Down handed back
        return request;
    }
}

// The period form; false when the user left it with Esc. Each date keeps the
// other from crossing it: a later start moves the end, an earlier end the
// start.
bool ask_print_period(DayDate& start, DayDate& end) {
    const int window = open_window(-1, 2, -1, kLabelWidth + kDateWidth + 2, true);
    if (window == 0) return false;
    window_title(window, 0, role_attr(role::Frame), " Print Special Occasions List ");
    std::array<DayDate*, 2> dates = {&start, &end};
    show_field(window, 0, start);
    show_field(window, 1, end);
    int field = 0;
    bool confirmed = false;
    for (;;) {
        const int request = edit_period_field(window, field, *dates[field]);
        if (request == kRequestEscape) break;
        if (start > end) *dates[1 - field] = *dates[field];
        show_field(window, 0, start);
        show_field(window, 1, end);
        if (request == kRequestNone && field == 1) {
            confirmed = true;
            break;
        }
        field = request == kRequestNone ? 1 : 1 - field;
    }
    close_window(window, true);
    return confirmed;
}

}  // namespace

void print_occasions_command() {
    const int year = register_year_or_today();
    DayDate start = date_encode(year, 1, 1);
    DayDate end = date_encode(year, 12, 31);
    if (ask_print_period(start, end)) print_occasions_list(start, end);
}

}  // namespace velkor
