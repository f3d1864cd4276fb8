/*
 * Ends the program: the register is closed and its memory freed before the screen stops, then the
 * exit hook receives status 0.
 */
#include "shell/shutdown.h"

#include <cstdlib>

#include "register/ledger.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "ui/screen.h"

namespace velkor {

namespace {

void exit_process(int status) { std::exit(status); }
ExitHook exit_hook = exit_process;

}  // namespace

ExitHook set_exit_hook(ExitHook hook) {
    ExitHook old = exit_hook;
    exit_hook = hook ? hook : exit_process;
    // The standard hook is reported as nullptr, and passing nullptr back in restores it.
    return old == exit_process ? nullptr : old;
}

void release_register() {
    Ledger& l = ledger();
    // Either sign of an open register is enough, since the file can be open without the ledger's
    // flag being set.
    if (l.file_open || register_file().is_open()) close_register();
    ledger_free();
    l.register_read = false;
}

void shutdown() {
    release_register();
    clear_screen();
    screen_stop();
    exit_hook(0);
}

}  // namespace velkor
