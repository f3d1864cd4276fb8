/*
 * Holds the fixed table behind the menu bar and the one record of which menu and item are current.
 * While the program's static objects are initialised, the table and that record are handed to the
 * bar through set_menu_table; later run_menu_item reads the same table through main_menus to find
 * what to call. Positions matter: menus and items are chosen by 1-based number, and the Quit
 * command reaches the preferences form by its index.
 */
#include "shell/menu_table.h"

#include "lists/names_print.h"
#include "lists/names_screen.h"
#include "lists/occasions_print.h"
#include "lists/occasions_screen.h"
#include "output/check_format_screen.h"
#include "register_screens/carry_over_command.h"
#include "register_screens/limits_change.h"
#include "register_screens/register_change.h"
#include "register_screens/register_creation.h"
#include "reports/account_summary.h"
#include "reports/budget_editor.h"
#include "reports/cash_flow_summary.h"
#include "reports/category_sort.h"
#include "reports/category_summary.h"
#include "reports/trend_plot.h"
#include "setup/preferences_form.h"
#include "shell/menu_commands.h"
#include "shell/quit.h"
#include "shell/system_date.h"
#include "ui/menu_bar.h"
#include "xacts/entry/enter_transactions.h"
#include "xacts/reconcile/reconcile.h"
#include "xacts/search/search_command.h"
#include "xacts/std_sets/std_set_list.h"

namespace velkor {

namespace {

// In each row the second value is the capital that stands out in the text, and no two items of one
// menu share it. The third is the Alt letter, 0 for none. The last two are what the ledger must
// allow and the function to call. Date and Quit need nothing, so they work before a register is
// read.
constexpr MenuItem kFileItems[] = {
    {"change system Date", 'D', 0, Need::Nothing, change_system_date},
    {"Save register file", 'S', 0, Need::Write, [] { intermediate_save(true); }},
    {"Validate register file", 'V', 0, Need::Write, validate_register_command},
    {"Change register file", 'C', 0, Need::Register, change_register_file},
    {"Quit", 'Q', 0, Need::Nothing, quit_request},
};

// The Alt letter may differ from the item's own letter, as with C and Alt-R, because Alt letters
// must be unique across all menus: Alt-C belongs to the cash-flow summary. At least two blanks
// must stand before "Alt-", since item_name cuts the text there.
constexpr MenuItem kTransactionItems[] = {
    {"Enter New Transactions   Alt-E", 'E', 'E', Need::Write, enter_new_transactions},
    {"Standard Transactions    Alt-S", 'S', 'S', Need::Write, standard_transactions},
    {"View/Edit Transactions   Alt-V", 'V', 'V', Need::Register, view_edit_transactions},
    {"Confirm With Statement   Alt-R", 'C', 'R', Need::Write, confirm_with_statement},
};

constexpr MenuItem kReportItems[] = {
    {"view Account Summary    Alt-A", 'A', 'A', Need::Register, view_account_summary},
    {"view Cash-flow Summary  Alt-C", 'C', 'C', Need::Register, view_cash_flow_summary},
    {"Print Account Summary", 'P', 0, Need::Register, print_account_summary},
    {"print cash-Flow summary", 'F', 0, Need::Register, print_cash_flow_summary},
    {"Sort/Unsort Categories", 'S', 0, Need::Register, sort_categories_command},
};

constexpr MenuItem kAnalysisItems[] = {
    {"View/Edit Budget", 'V', 0, Need::Write, view_edit_budget},
    {"Plot Trend vs. Budget", 'P', 0, Need::Write, plot_trend_vs_budget},
};

// User Preferences must stay the first item: quit_request opens the form as items[0] of this menu.
constexpr MenuItem kSetupItems[] = {
    {"User Preferences", 'U', 0, Need::Nothing, user_preferences},
    {"Accounts", 'A', 0, Need::Write, accounts_command},
    {"Expenses", 'E', 0, Need::Write, expenses_command},
    {"Incomes", 'I', 0, Need::Write, incomes_command},
    {"Check Printing", 'C', 0, Need::Write, check_printing_format},
    {"Limits", 'L', 0, Need::Write, change_limits},
    {"New Year Carry Over", 'N', 0, Need::Write, new_year_carry_over},
    {"create new Register File", 'R', 0, Need::Nothing, new_register},
};

// No item here needs a register, so run_menu_item calls these without asking require_register.
constexpr MenuItem kListItems[] = {
    {"View/Edit Names & Addresses", 'V', 0, Need::Nothing, names_command},
    {"Print Names & Addresses", 'P', 0, Need::Nothing, print_names_command},
    {"print Telephone Directory", 'T', 0, Need::Nothing, print_telephone_command},
    {"view/edit Special Occasions", 'S', 0, Need::Nothing, occasions_command},
    {"print special Occasions", 'O', 0, Need::Nothing, print_occasions_command},
};

// The order is the menu number: menu 2, item 1 is kMenus[1].items[0], Enter New Transactions.
// Setup must stay at index 4, where quit_request looks for it. The last value asks for a save
// after each item, which only Transactions does.
const std::array<Menu, kMenuCount> kMenus = {{
    {"  File  ", kFileItems, false},
    {"  Transactions  ", kTransactionItems, true},
    {"  Reports  ", kReportItems, false},
    {"  Analysis  ", kAnalysisItems, false},
    {"  Setup  ", kSetupItems, false},
    {"  Lists  ", kListItems, false},
}};

// Defined, like kMenus, above the initialiser that passes their addresses on; objects in one
// source file are initialised in the order of their definitions.
MenuState the_menu_state;

// The bar shows this table wherever it is part of the program.
[[maybe_unused]] const bool table_installed = (set_menu_table(&kMenus, &the_menu_state), true);

}  // namespace

const MenuTable& main_menus() { return kMenus; }

// Passes this table to the overload that takes a table as its first argument; it does not call
// itself.
bool find_alt_item(char letter, int& menu, int& item) {
    return find_alt_item(kMenus, letter, menu, item);
}

MenuState& menu_state() { return the_menu_state; }

}  // namespace velkor
