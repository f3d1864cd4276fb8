/*
 * Translates a set's recurrence between its code, its ten-column name and what the user types, and
 * works out the next due date. Display and parsing share one name table, indexed by the negated
 * code. std_set_due makes the decision about dates, and due_column_text only puts its result into
 * words.
 */
#include "transactions/std_set_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "values/calendar.h"
#include "values/date_arithmetic.h"
#include "values/date_text.h"
#include "values/text.h"

namespace velkor {

namespace {

// Entry k belongs to code -k, so the order must follow StdRecurrence: "Monthly" is entry 3 and
// kRecurMonthly is -3.
constexpr std::array<std::string_view, 7> kNames = {
    "No        ", "Weekly    ", "Bi-weekly ", "Monthly   ",
    "Quarterly ", "Semi-ann. ", "Annually  ",
};
constexpr int kMostDaysShown = 366;
constexpr int kRecurrenceWidth = 10;

}  // namespace

std::string recurrence_name(int recurrence) {
    // The limit applies to the display alone: 400 shows as 366 Days, while std_set_due still adds
    // 400.
    if (recurrence > 0)
        return fit(std::to_string(std::min(recurrence, kMostDaysShown)) + " Days",
                   kRecurrenceWidth);
    // Codes below the last named one would index past the table, so they show as blanks.
    if (recurrence < kRecurAnnually) return fit("", kRecurrenceWidth);
    return std::string(kNames[static_cast<std::size_t>(-recurrence)]);
}

int parse_recurrence(std::string_view typed) {
    const std::string text = trim(typed);
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        if (keyword_match(text, trim(kNames[k]))) return -static_cast<int>(k);
    }
    // "14 days" is cut to "14 ", loses the blank and gives 14; "1000" is cut to "100" and gives
    // 100. A non-digit left in front of a digit, as in "1a2", gives 0. The result therefore lies
    // between 0 and 999.
    std::string digits = text.substr(0, 3);
    while (!digits.empty() && !std::isdigit(static_cast<unsigned char>(digits.back())))
        digits.pop_back();
    int days = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        days = days * 10 + (c - '0');
    }
    return days;
}

DueDate std_set_due(DayDate last_used, int recurrence) {
    // With none and the codes below kRecurAnnually gone, only positive day counts reach the
    // default case of the switch.
    if (last_used <= 0 || recurrence == kRecurNone || recurrence < kRecurAnnually) return {};
    DayDate date = 0;
    bool held = false;
    switch (recurrence) {
        case kRecurWeekly:
            held = date_add_days(last_used, 7, date);
            break;
        case kRecurBiWeekly:
            held = date_add_days(last_used, 14, date);
            break;
        case kRecurMonthly:
            held = date_add_months(last_used, 1, date);
            break;
        case kRecurQuarterly:
            held = date_add_months(last_used, 3, date);
            break;
        case kRecurSemiAnnually:
            held = date_add_months(last_used, 6, date);
            break;
        case kRecurAnnually:
            held = date_add_months(last_used, 12, date);
            break;
        default:
            held = date_add_days(last_used, recurrence, date);
            break;
    }
    if (!held) return {DueState::TooLate, 0};
    return {DueState::Due, date};
}

std::string due_column_text(const StdSet& set, DayDate today) {
    const DueDate due = std_set_due(set.last_used, set.recurrence);
    // Never and TooLate carry the date 0, so both must be answered before the date is compared or
    // written out.
    if (due.state == DueState::Never) return "    -    ";
    if (due.state == DueState::TooLate) return "past " + std::to_string(kLastYear);
    return (today >= due.date ? "*" : " ") + date_text(due.date, kDateStyleNumeric);
}

}  // namespace velkor
