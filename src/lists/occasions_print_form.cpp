/*
 * Asks for the period of the occasions list in a two-field form and hands it to the printing. The
 * dates live in a PrintPeriod that the form reaches through its owner pointer; the field check
 * writes each accepted date there and rewrites both fields from it, so the period, not the text on
 * the screen, is what gets printed.
 */
#include <array>
#include <string>

#include "context/register_calendar.h"
#include "lists/occasions_print.h"
#include "ui/form.h"
#include "ui/form_completion.h"
#include "values/calendar.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kDateWidth = 13;
constexpr int kStartField = 0;
constexpr int kEndField = 1;

// The period being asked for.
struct PrintPeriod {
    std::array<DayDate, 2> dates{};
};

// The cast holds only for forms whose owner was set to a PrintPeriod, as ask_print_period does.
PrintPeriod& period_of(Form& form) { return *static_cast<PrintPeriod*>(form.owner); }

std::string shown(DayDate date) { return trim(date_text(date, kDateStyleLong)); }

void show_dates(Form& form) {
    for (int field : {kStartField, kEndField}) {
        form.fields[field].value = shown(period_of(form).dates[field]);
        form_redraw_field(form, field);
    }
}

// A date that cannot be read keeps the user in the field. Neither date may
// cross the other: a later start moves the end to it, an earlier end the
// start.
bool check_date(Form& form, int reason) {
    // Text is parsed only when the field is being accepted, so half-typed dates do not block other
    // uses of the check.
    if (reason != kCheckAccept) return true;
    const DateParse parsed = date_parse(form.fields[form.current].value);
    if (!parsed.ok) return false;
    std::array<DayDate, 2>& dates = period_of(form).dates;
    dates[form.current] = parsed.date;
    // 1 - current is the other field: with 1 January to 31 December 2024, a start of 5 March 2025
    // makes the end 5 March 2025 as well.
    if (dates[kStartField] > dates[kEndField]) dates[1 - form.current] = parsed.date;
    show_dates(form);
    return true;
}

bool go(Form& form) {
    form_complete(form);
    return true;
}

FormField date_field(const char* label, const char* help, int row, DayDate date) {
    FormField field;
    field.row = row;
    field.column = -16;
    field.label = label;
    field.width = kDateWidth;
    field.value = shown(date);
    field.help = help;
    field.check = check_date;
    // With two fields, the one before and the one after are the same: row 1 leads to the end date,
    // row 2 to the start.
    field.previous = row == 1 ? kEndField : kStartField;
    field.next = row == 1 ? kEndField : kStartField;
    return field;
}

// The period form; false when the user left it without "Go".
bool ask_print_period(PrintPeriod& period) {
    Form form;
    form.title = " Print Special Occasions List ";
    form.height = 5;
    form.width = 34;
    form.button_style = kButtonsAlongBottom;
    form.owner = &period;
    form.fields = {
        date_field("Starting date", "Enter starting date for occasions list.", 1,
                   period.dates[kStartField]),
        date_field("Ending date", "Enter ending date for occasions list.", 2,
                   period.dates[kEndField]),
    };
    form.active_count = 2;
    form.buttons = {{"Go", go, kButtonGo}, {"Quit", form_quit, kButtonQuit}};
    return run_form_to_end(form);
}

}  // namespace

void print_occasions_command() {
    const int year = register_year_or_today();
    PrintPeriod period;
    period.dates = {date_encode(year, 1, 1), date_encode(year, 12, 31)};
    if (ask_print_period(period)) print_occasions_list(period.dates[0], period.dates[1]);
}

}  // namespace velkor
