/*
 * Brings the program up in a fixed order, from the termination hook to the occasions shown at
 * start. The screen comes before everything that draws or asks, and the preferences and the
 * register are loaded before the checks that read them.
 */
#include "shell/startup.h"

#include "calc/calculator.h"
#include "context/preferences.h"
#include "lists/occasions_screen.h"
#include "output/screen_print.h"
#include "platform/termination.h"
#include "register/ledger.h"
#include "register_screens/register_open.h"
#include "register_screens/shutdown.h"
#include "settings/preference_file.h"
#include "shell/screen_front_end.h"
#include "shell/system_date.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "values/today.h"
#include "xacts/search/search_command.h"

namespace velkor {

namespace {

// The screens' front end, given to the core once the screen is up; it holds
// nothing of its own.
ScreenFrontEnd screen_front_end;

void set_up_screen(const CommandLine& command_line, DisplayBackend* display) {
    // The screen is started before the front end and the hooks are installed; the graphics warning
    // comes last, when it can be shown.
    screen_start(display);
    set_front_end(&screen_front_end);
    install_calculator();
    install_transaction_listing();
    set_screen_print_hook(print_screen);
    if (command_line.graphics) show_graphics_warning();
}

void read_preferences() {
    clear_screen();
    load_preferences();
    clear_screen();
}

}  // namespace

void start_up(const CommandLine& command_line, DisplayBackend* display) {
    set_termination_hook(end_on_termination);
    set_up_screen(command_line, display);
    reset_report_orders();
    make_today_date_text();
    read_preferences();
    load_register(true);
    // Today's date is settled first, because check_system_date compares the year of today with the
    // register's. That second check needs the header which load_register has read.
    check_today_storable();
    check_system_date();
    if (preferences().automatic_occasions) occasions_at_start_up();
}

}  // namespace velkor
