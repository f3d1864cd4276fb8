/*
 * Writes day numbers as text in the styles the screens use. date_text decodes the number,
 * styled_text builds the wording, and the result is cut or padded to the style's width, except for
 * full dates. The order of day and month follows the preference, read afresh at each call. Writing
 * a date also changes the shared remembered date, from which date_parse fills in a missing month
 * or year.
 */
#include "values/date_text.h"

#include "context/preferences.h"
#include "context/register_calendar.h"
#include "context/remembered_date.h"
#include "values/calendar.h"
#include "values/month_names.h"
#include "values/number_format.h"
#include "values/text.h"

namespace velkor {

namespace {

bool month_first() { return preferences().month_first_dates; }

// The year in two columns: 1987 is '87', 2007 is ' 7'.
std::string short_year(int year) {
    return pad_left(std::to_string(year >= 2000 ? year - 2000 : year - 1900), 2);
}

// Dates of the open register's year are shown without it, unless the fiscal
// year spans two calendar years.
bool in_calendar_register_year(int year) {
    RegisterCalendar calendar = register_calendar();
    return year == calendar.year && calendar.fiscal_offset == 0;
}

int style_width(int style) {
    switch (style) {
        case kDateStyleColumn:
        case kDateStyleNumeric:
            return 8;
        case kDateStyleLong:
            return 13;
        case kDateStyleFull:
            return 14;  // only for "no date": a full date keeps its own length
        default:
            return 6;
    }
}

// Gives the text at its natural length. date_text has already dealt with zero and negative day
// numbers, so the month is a slot from 0 to 12.
std::string styled_text(const CivilDate& d, int style) {
    std::string short_name(kMonthShortNames[d.month]);
    std::string long_name(kMonthLongNames[d.month]);
    std::string day = std::to_string(d.day);
    std::string year = std::to_string(d.year);
    switch (style) {
        case kDateStyleColumn:
            return in_calendar_register_year(d.year) ? day_month_text(d.day, d.month)
                                                     : date_numeric_text(d.year, d.month, d.day);
        case kDateStyleShort:
            return in_calendar_register_year(d.year) ? day_month_text(d.day, d.month)
                                                     : short_name + " " + short_year(d.year);
        case kDateStyleNumeric:
            return date_numeric_text(d.year, d.month, d.day);
        case kDateStyleLong:
            return day_month_text(d.day, d.month) + (month_first() ? "," : "") +
                   integer_text(static_cast<std::int16_t>(d.year), "#####");
        case kDateStyleFull:
            return month_first() ? long_name + " " + day + ", " + year
                                 : day + " " + long_name + " " + year;
        default:
            return day_month_text(d.day, d.month);
    }
}

}  // namespace

std::string date_text(DayDate n, int style) {
    // Returns before the remembered date is touched, so a standard-set date leaves it as it was.
    if (n < 0) return "Std " + std::to_string(-n);
    CivilDate d = date_decode(n);
    RememberedDate& remembered = remembered_date();
    // For n = 0 this stores month 0 and year 0. Both lie outside the ranges date_parse accepts, so
    // it then falls back on the current month and the register year.
    remembered.month = d.month;
    remembered.year = d.year;
    int width = style_width(style);
    // At width 8 this is four spaces, the dash and three columns of padding.
    if (n == 0) return fit(spaces(width / 2) + "-", width);
    std::string text = styled_text(d, style);
    return style == kDateStyleFull ? text : fit(text, width);
}

std::string date_numeric_text(int year, int month, int day) {
    int first = month_first() ? month : day;
    int second = month_first() ? day : month;
    // Day and month get no leading zero, but the year takes two columns, so the longest form,
    // 12/31/87, just fills the 8 columns of the style.
    return std::to_string(first) + "/" + std::to_string(second) + "/" + short_year(year);
}

std::string day_month_text(int day, int slot) {
    if (slot < 1 || slot > 12) {
        // A slot outside the name table is replaced by kSlotPrevious, which keeps the lookup
        // within bounds.
        int named = slot >= 0 && slot < kSlotCount ? slot : kSlotPrevious;
        return std::string(kMonthShortNames[named]) + " Yr";
    }
    std::string name(kMonthShortNames[slot]);
    return month_first() ? name + " " + std::to_string(day) : std::to_string(day) + " " + name;
}

}  // namespace velkor
