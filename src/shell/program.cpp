/*
 * Runs the program from opening the terminal to the exit status, with start-up, the menu loop and
 * shutdown in between.
 */
#include "shell/program.h"

#include <cstdio>
#include <cstdlib>

#include "platform/file.h"
#include "platform/terminal_display.h"
#include "register/open_register.h"
#include "register_screens/shutdown.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace velkor {

int run_program(int argc, char** argv) {
    let_oversized_writes_fail();
    // Declared before the terminal, so it is destroyed after it; both outlive start_up, main_menu
    // and shutdown.
    OpenRegister session_register;
    TerminalDisplay terminal;
    if (!terminal.open()) {
        // Goes to stderr because there is no screen to show it on.
        std::fputs(terminal_refusal_text(terminal.refusal(), std::getenv("TERM")).c_str(), stderr);
        return 1;
    }
    start_up(read_command_line(argc, argv), &terminal);
    main_menu();
    shutdown();
    return 0;
}

}  // namespace velkor
