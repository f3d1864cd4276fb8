/*
 * Checks today's date against what a register can hold and against the year of the open register,
 * and lets the user change it. Both checks loop: they ask, change the date through
 * change_system_date, and test again, so a new date that still does not fit brings the question
 * back.
 */
#include "shell/system_date.h"

#include <string>

#include "queries/search_criteria.h"
#include "register/ledger.h"
#include "register_screens/shutdown.h"
#include "session/screen_session.h"
#include "ui/new_system_date.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/calendar.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

int today_year() { return date_decode(date_today()).year; }

bool register_year_ahead() {
    const Ledger& book = ledger();
    // One year ahead is accepted: with today in 2025, a register for 2026 passes (2025 > 2025 is
    // false) and one for 2027 is questioned. With no file open there is nothing to compare.
    return book.file_open && book.header.fiscal_year - 1 > today_year();
}

}  // namespace

void change_system_date() {
    new_system_date();
    // The search range follows today, so it is reset after every change of date.
    reset_search_dates();
}

void check_system_date() {
    const std::vector<std::string> choices = {"Continue as is", "Modify system date"};
    while (register_year_ahead()) {
        clear_screen();
        beep();
        std::string question = "System date: " + trim(today_date_text()) +
                               " does not match (VELKOR.REG) data-file year: " +
                               std::to_string(ledger().header.fiscal_year);
        OptionResult answer =
            option_window(2, kRequestEscape, {}, kCentred, kCentred, question, choices);
        if (answer.request == kRequestEscape) return shutdown();
        // Choices count from 1, so 2 is "Modify system date"; going on leaves the loop with the
        // date unchanged.
        if (answer.item != 2) return;
        change_system_date();
    }
}

void check_today_storable() {
    const std::vector<std::string> choices = {"Continue as is", "change system Date"};
    while (today_beyond_storable_days()) {
        clear_screen();
        beep();
        OptionResult answer = option_window(2, kRequestEscape, {}, kCentred, kCentred,
                                            std::string(kTodayBeyondStorableMessage), choices);
        if (answer.item != 2) return;
        change_system_date();
    }
}

}  // namespace velkor
