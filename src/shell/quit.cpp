/*
 * Ends the program on request, after dealing with unsaved preferences and an optional last
 * question.
 */
#include "shell/quit.h"

#include "context/preferences.h"
#include "register_screens/shutdown.h"
#include "shell/menu_table.h"
#include "ui/alerts.h"
#include "ui/screen.h"

namespace velkor {

namespace {

// The "User Preferences" command of the Setup menu.
void run_preferences_form() {
    // Index 4 is the Setup menu and item 0 its User Preferences; reordering the menu table would
    // open something else.
    if (Command form = main_menus()[4].items[0].run) form();
}

}  // namespace

void quit_request() {
    // Every "no" opens the form and then asks again, so the loop ends only when the preferences
    // are saved or given up.
    while (preferences_unsaved() &&
           !ask_yes_no(0, "Do you want to abandon new VELKOR preferences?", 0).yes) {
        show_message(0, "Select the \"Save\" button on the next screen to save changes.");
        run_preferences_form();
    }
    if (preferences().verify_exit) {
        clear_screen();
        if (!ask_yes_no(kAskYesDefault, "Do you want to exit VELKOR?", 0).yes) return;
    }
    shutdown();
}

}  // namespace velkor
