/*
 * Carries out the choice made on the menu bar. run_menu_item finds the item in the table from
 * main_menus, lets require_register test its need against the ledger, calls its function, and then
 * saves if the menu asks for that. require_register shows the reason for a refusal itself, so a
 * caller only has to stop on false.
 */
#include "shell/dispatch.h"

#include <string>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/register_save.h"
#include "shell/menu_table.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

// The item's name without the Alt key shown behind it.
std::string item_name(std::string_view text) {
    // Without two blanks in a row, find returns npos and min turns that into the full length, so
    // "Quit" stays whole while "Enter New Transactions   Alt-E" loses its key.
    return trim(text.substr(0, std::min(text.find("  "), text.size())));
}

}  // namespace

bool require_register(bool need_write) {
    const Ledger& l = ledger();
    if (!l.register_read) {
        report_error("This function not available until VELKOR register file has been read.");
        return false;
    }
    if (need_write && l.read_only) {
        report_warning("Register file must be write-enabled for this function.");
        return false;
    }
    return true;
}

void run_menu_item(int menu, int item) {
    const auto& menus = main_menus();
    if (menu < 1 || menu > kMenuCount) return;
    const Menu& chosen_menu = menus[menu - 1];
    if (item < 1 || item > static_cast<int>(chosen_menu.items.size())) return;
    const MenuItem& chosen = chosen_menu.items[item - 1];

    clear_screen();
    if (chosen.need == Need::Nothing || require_register(chosen.need == Need::Write)) {
        if (chosen.run) {
            chosen.run();
        } else {
            report_message(item_name(chosen.text) + " is not available yet.");
        }
    }
    // Tested apart from the item's own need: View/Edit Transactions also runs on a read-only
    // register, and then nothing may be saved.
    if (chosen_menu.save_after_item && ledger().register_read && !ledger().read_only)
        save_changes();
}

}  // namespace velkor
