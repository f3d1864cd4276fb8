/*
 * Asks for the year, first month and location of a new register file and has the resulting period
 * confirmed. creation_form owns the CreationChoice; ask_period hands it to the form as its owner,
 * and the field checks write accepted values through that pointer. A No to the question brings the
 * form back, filled from the choice, while quitting ends the loop. The accepted month lives on in
 * the screen session and the location in the register file state, and the next form starts from
 * both.
 */
#include "register_screens/creation_form.h"

#include <cstdio>
#include <string>
#include <vector>

#include "context/messages.h"
#include "register/register_io.h"
#include "register/year_labels.h"
#include "session/screen_session.h"
#include "ui/alerts.h"
#include "ui/form.h"
#include "ui/form_completion.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/calendar.h"
#include "values/month_names.h"
#include "values/number_parse.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

// The values index form.fields and also set each field's row, so their order must match the list
// built in ask_period.
enum CreationField { kYearField, kMonthField, kLocationField, kFieldCount };

constexpr int kLocationWidth = 40;

// The month last accepted in this run; January at first.
struct CreationMemory {
    int month = 1;
};

// Returns a reference into the session's store, so callers can assign to it.
int& remembered_month() { return screen_session().remembered<CreationMemory>().month; }

// Holds only for forms whose owner was set to a CreationChoice, as ask_period does before the form
// runs.
CreationChoice& choice_of(Form& form) { return *static_cast<CreationChoice*>(form.owner); }

// The first month whose long name agrees with the text over the shorter
// length ("jul" is July, "Ju" June); 0 when none does.
int month_named(const std::string& text) {
    const std::string typed = trim(text);
    // The calendar order settles ambiguous beginnings: "Ma" gives March, not May.
    for (int month = 1; month <= 12; ++month) {
        if (agree_ignoring_case(typed, kMonthLongNames[month])) return month;
    }
    return 0;
}

// The year as typed, and the register year it makes with the month field's
// month (a fiscal year that starts after January ends in the next year):
// both must lie in the years a register holds.
bool check_year(Form& form) {
    const long year = whole_number_parse(form.fields[kYearField].value);
    const int month = month_named(form.fields[kMonthField].value);
    // The range test comes first, so the cast to int sees a year within bounds. A month that
    // cannot be read counts as January here, leaving its report to check_month. With July,
    // kLastYear itself is refused, because the register year would be one later.
    if (year < kFirstYear || year > kLastYear ||
        register_year_for(static_cast<int>(year), month == 0 ? 1 : month) > kLastYear) {
        report_error("Please enter four-digit year between " + std::to_string(kFirstYear) +
                     " and " + std::to_string(kLastYear) + ".");
        return false;
    }
    choice_of(form).year = static_cast<int>(year);
    return true;
}

// The field then shows the month's full name.
bool check_month(Form& form) {
    FormField& field = form.fields[kMonthField];
    const int month = month_named(field.value);
    if (month == 0) {
        report_error("Please enter the name of a month.");
        return false;
    }
    choice_of(form).first_month = month;
    field.value = std::string(kMonthLongNames[month]);
    form_redraw_field(form, kMonthField);
    return true;
}

bool check_location(Form& form) {
    choice_of(form).location = trim(form.fields[kLocationField].value);
    // Takes effect as soon as the field is accepted and is not undone when the form is quit
    // afterwards.
    register_file_state().location = choice_of(form).location;
    return true;
}

bool check_field(Form& form, int field) {
    switch (field) {
        case kYearField:
            return check_year(form);
        case kMonthField:
            return check_month(form);
        default:
            return check_location(form);
    }
}

// Reasons other than kCheckAccept pass unchecked, so the choice keeps its earlier value for that
// field.
bool check_current(Form& form, int reason) {
    return reason != kCheckAccept || check_field(form, form.current);
}

bool go(Form& form) { return form_go_checking(form, check_field, kFieldCount); }

void list_months(Form& form, int, bool open) {
    if (!open) return;
    std::vector<std::string> months;
    for (int month = 1; month <= 12; ++month)
        months.emplace_back(kMonthLongNames[month]);
    // The list opens on the month last accepted into the choice, which can differ from text still
    // being typed.
    const OptionResult chosen =
        option_window(choice_of(form).first_month, kRequestEscape, "", kCentred, kCentred,
                      "What is the first month of the fiscal year?", months);
    // Items count from 1 and the vector from 0: item 7 pastes months[6], July. An escaped list
    // pastes nothing.
    if (chosen.item >= 1) form_paste(form, months[static_cast<size_t>(chosen.item - 1)]);
}

// Year, month and location land on rows 2, 3 and 4.
FormField creation_field(int field, const char* label, int width, const char* help,
                         std::string value) {
    return ring_field(field, kFieldCount, 2 + field, 2, label, width, std::move(value), help,
                      check_current);
}

std::string current_year_text() {
    char text[8];
    std::snprintf(text, sizeof text, "%4d", date_decode(date_today()).year);
    return text;
}

// Runs the form once; false when it was quit.
bool ask_period(CreationChoice& choice) {
    Form form;
    form.title = " Create Register File ";
    form.height = 8;
    form.width = 57;
    form.button_style = kButtonsAlongBottom;
    form.owner = &choice;
    // Month and location start from the choice, but the year goes back to the current one each
    // time the form is run. The month width of 9 fits the longest name, September.
    form.fields = {
        creation_field(kYearField, "Year", 4, "Year for which transactions will be entered.",
                       current_year_text()),
        creation_field(kMonthField, "First Month of Accounting Period", 9,
                       "First month of accounting period; January for Calendar-year accounting.",
                       std::string(kMonthLongNames[choice.first_month])),
        creation_field(kLocationField, "File Location", kLocationWidth,
                       "Drive and directory in which to create file - blank for current drive "
                       "and directory.",
                       choice.location),
    };
    form.fields[kMonthField].list_hook = list_months;
    form.active_count = kFieldCount;
    form.buttons = {{"Go", go, kButtonGo, true},
                    {"List", nullptr, kButtonList},
                    {"Quit", form_quit, kButtonQuit, true}};
    return run_form_to_end(form);
}

}  // namespace

void forget_creation_month() { remembered_month() = 1; }

// A year starting in July 1990 belongs to register year 1991; one starting in January 1990 stays
// 1990.
int register_year_for(int year, int first_month) { return first_month == 1 ? year : year + 1; }

CreationChoice creation_form() {
    CreationChoice choice;
    choice.first_month = remembered_month();
    choice.location = register_file_state().location;
    for (;;) {
        clear_screen();
        if (!ask_period(choice)) return choice;
        // Remembered once the form is accepted, even if the question below is answered No.
        remembered_month() = choice.first_month;
        clear_screen();
        // The label wants the offset, one less than the first month: 1990 and month 7 pass 1991
        // and 6, which reads July 1990 to June 1991.
        const std::string period = fiscal_period_label(
            register_year_for(choice.year, choice.first_month), choice.first_month - 1);
        const std::string question = "Do you want to create a register file for " + period + "?";
        if (ask_yes_no(kAskYesDefault, question, 0).yes) {
            // Cleared on a Yes alone, so a caller can tell this return from the one after
            // quitting.
            choice.cancelled = false;
            return choice;
        }
    }
}

}  // namespace velkor
