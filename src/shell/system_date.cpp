#include "shell/system_date.h"

#include <string>

#include "register/ledger.h"
#include "shell/shutdown.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/calendar.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kDateRow = 12;

int today_year() { return date_decode(date_today()).year; }

bool register_year_ahead() {
    const Ledger& book = ledger();
    return book.file_open && book.header.fiscal_year - 1 > today_year();
}

}  // namespace

void new_system_date() {
    for (;;) {
        FieldSpec spec;
        spec.options = kPromptWindow;
        spec.row = kDateRow;
        spec.column = 20;
        spec.prompt = std::string(kNewSystemDatePrompt);
        spec.prompt_attr = role_attr(role::Highlight);
        spec.initial = trim(today_date_text());
        spec.width = kNewSystemDateWidth;
        spec.permissions = kRequestEscape;
        spec.help = std::string(new_system_date_help());
        std::string typed;
        int request = 0;
        edit_field(spec, typed, request);
        if (request == kRequestEscape || request == kRequestCancelRestore) return;
        if (apply_new_system_date(typed)) return;
    }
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
        if (answer.item != 2) return;
        new_system_date();
    }
}

}  // namespace velkor
