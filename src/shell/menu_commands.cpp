/*
 * Wraps the register validation and the list editors so that each ends with an intermediate save.
 * The menu table points at these functions instead of the bare screens, which is what puts an
 * edited list on disk without a separate Save command.
 */
#include "shell/menu_commands.h"

#include "register/ledger.h"
#include "register/register_validation.h"
#include "register_screens/register_change.h"
#include "setup/accounts_editor.h"
#include "setup/categories_editor.h"
#include "ui/alerts.h"
#include "ui/screen.h"

namespace velkor {

namespace {

// The account and category editors fill the screen above the status row.
constexpr int kEditorTop = 1;
constexpr int kEditorHeight = 23;

}  // namespace

void validate_register_command() {
    // Declining leaves before the screen is cleared, so nothing is validated or saved.
    if (!confirm_caution("It is recommended that you have a backup copy of the VELKOR.REG file "
                         "before proceeding!")) {
        return;
    }
    clear_screen();
    validate_register_file();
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

}  // namespace velkor
