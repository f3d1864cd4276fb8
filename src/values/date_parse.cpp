#include "values/date_parse.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "context/messages.h"
#include "context/preferences.h"
#include "context/register_calendar.h"
#include "context/remembered_date.h"
#include "values/calendar.h"
#include "values/month_names.h"
#include "values/number_parse.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr size_t kMostCharactersRead = 20;
constexpr std::string_view kSeparators = ",/-. ";

// The leading integer of a part, held to the range of int so that a long run
// of digits is refused instead of wrapping into a plausible number.
int part_number(std::string_view part) {
    return static_cast<int>(std::clamp(leading_integer(trim(part)), static_cast<long>(INT_MIN),
                                       static_cast<long>(INT_MAX)));
}

// Splits at runs of separators; no empty parts.
std::vector<std::string> date_parts(std::string_view text) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (at < text.size()) {
        size_t start = text.find_first_not_of(kSeparators, at);
        if (start == std::string_view::npos) break;
        size_t end = text.find_first_of(kSeparators, start);
        if (end == std::string_view::npos) end = text.size();
        parts.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return parts;
}

// A month number, or the first month whose short name agrees with the text
// over the shorter length ('J' January, 'Ju' June, 'sept' September); 0 when
// there is none.
int month_of(std::string_view part) {
    if (is_numeric_text(part)) return part_number(part);
    for (int month = 1; month <= 12; ++month) {
        if (agree_ignoring_case(part, kMonthShortNames[month])) return month;
    }
    return 0;
}

int current_month() { return date_decode(date_today()).month; }

// The year of a date typed without one: the remembered year, else the
// register year, moved back a year for the months of a fiscal year that fall
// in the calendar year before it.
int default_year(int month) {
    int remembered = remembered_date().year;
    if (remembered >= kFirstYear - 1 && remembered <= kLastYear + 1) return remembered;
    int offset = register_calendar().fiscal_offset;
    int year = register_year_or_today();
    return offset != 0 && month > offset ? year - 1 : year;
}

// A two-digit year is in the century of the register year.
int year_of(std::string_view part) {
    int year = part_number(part);
    if (part.size() != 2) return year;
    return year + (register_year_or_today() >= 2000 ? 2000 : 1900);
}

DateParse refused(const std::string& message) {
    report_error(message);
    return DateParse{};
}

}  // namespace

DateParse date_parse(std::string_view typed) {
    std::string text = trim(typed.substr(0, kMostCharactersRead));
    if (text.empty() || agree_ignoring_case(text, "TODAY")) {
        if (today_beyond_storable_days()) return refused(std::string(kTodayBeyondStorableMessage));
        return DateParse{date_today(), true};
    }

    bool month_first = preferences().month_first_dates;
    std::vector<std::string> parts = date_parts(text);
    std::string as_typed(typed);
    if (parts.empty()) {
        return refused((month_first
                            ? "Unknown date format - enter date as APR 30 1987 or 4/30/87. Input="
                            : "Unknown date format - enter date as 30 APR 1987 or 30.4.87 Input=") +
                       as_typed);
    }

    RememberedDate& remembered = remembered_date();
    std::string day_part;
    int month = 0;
    if (parts.size() == 1) {
        day_part = parts[0];
        if (remembered.month >= 1 && remembered.month <= 12) {
            month = remembered.month;
        } else {
            month = current_month();
            remembered.month = month;
        }
    } else {
        const std::string& month_part = month_first ? parts[0] : parts[1];
        day_part = month_first ? parts[1] : parts[0];
        month = month_of(month_part);
        if (month < 1 || month > 12)
            return refused("Cannot interpret month: " + month_part + ". Input=" + as_typed);
        remembered.month = month;
    }

    int day = part_number(day_part);
    if (day < 1 || day > 31)
        return refused("Invalid day number: " + day_part + ". Input=" + as_typed);

    int year = 0;
    if (parts.size() >= 3) {
        year = year_of(parts[2]);
    } else {
        year = default_year(month);
        remembered.year = year;
    }
    if (year < kFirstYear || year > kLastYear)
        return refused("Only years between " + std::to_string(kFirstYear - 1) + " and " +
                       std::to_string(kLastYear) + " are allowed. Input=" + as_typed);

    DayDate date = date_encode(year, month, day);
    CivilDate check = date_decode(date);
    bool leap_day = month == 2 && day == 29;  // becomes 1 March outside leap years
    if (!leap_day && (check.year != year || check.month != month || check.day != day))
        return refused("Invalid date: " + as_typed);
    return DateParse{date, true};
}

}  // namespace velkor
