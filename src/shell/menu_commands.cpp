#include "shell/menu_commands.h"

#include <string>
#include <vector>

#include "register/ledger.h"
#include "register/register_change.h"
#include "register/register_validation.h"
#include "setup/accounts_editor.h"
#include "setup/categories_editor.h"
#include "ui/alerts.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/report.h"

namespace velkor {

namespace {

constexpr int kOriginalOrder = 4;

// The account and category editors fill the screen above the status row.
constexpr int kEditorTop = 1;
constexpr int kEditorHeight = 23;

}  // namespace

SortState& sort_state() {
    static SortState state;
    return state;
}

void validate_register_command() {
    if (!confirm_caution("It is recommended that you have a backup copy of the VELKOR.REG file "
                         "before proceeding!")) {
        return;
    }
    clear_screen();
    validate_register(false);
    intermediate_save(true);
}

void accounts_command() {
    accounts_editor(kEditorTop, kEditorHeight, false);
    intermediate_save(true);
}

void expenses_command() {
    categories_editor(Side::Expense, kEditorTop, kEditorHeight, false);
    intermediate_save(true);
}

void incomes_command() {
    categories_editor(Side::Income, kEditorTop, kEditorHeight, false);
    intermediate_save(true);
}

void sort_categories_command() {
    const std::vector<std::string> answers = {"Ascending order", "Descending order",
                                              "category Name", "Original order"};
    SortState& state = sort_state();
    OptionResult answer = option_window(state.last_answer, kRequestEscape, {}, kCentred, kCentred,
                                        "Sort categories how?", answers);
    if (answer.item == 0) return;
    state.last_answer = answer.item;
    if (answer.item == kOriginalOrder) {
        if (state.sorted) reset_report_orders();
        state.sorted = false;
        return;
    }
    report_message(answers[answer.item - 1] + " sorting of categories is not available yet.");
}

}  // namespace velkor
