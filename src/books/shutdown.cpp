#include "books/shutdown.h"

#include <cstdint>
#include <cstdlib>

#include "output/print_job.h"
#include "register/ledger.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "ui/screen.h"

namespace velkor {

namespace {

void exit_process(int status) { std::exit(status); }
ExitHook exit_hook = exit_process;

// A job still open is ended without finishing its output: the screen's wait
// for a key and the printer's page eject do not belong on the way out.
void close_print_job() {
    if (!print_job_open()) return;
    std::int16_t abandoned = 0;
    print_close(abandoned);
}

}  // namespace

ExitHook set_exit_hook(ExitHook hook) {
    ExitHook old = exit_hook;
    exit_hook = hook ? hook : exit_process;
    return old == exit_process ? nullptr : old;
}

void release_register() {
    Ledger& l = ledger();
    if (l.file_open || register_file().is_open()) close_register();
    close_print_job();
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
