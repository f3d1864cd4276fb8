#include "register_screens/shutdown.h"

#include <cstdint>

#include "context/messages.h"
#include "list_files/names_file.h"
#include "list_files/occasions_file.h"
#include "platform/process_exit.h"
#include "platform/termination.h"
#include "printing/print_job.h"
#include "register/ledger.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "ui/screen.h"

namespace velkor {

namespace {

// A job still open is ended without finishing its output: the screen's wait
// for a key and the printer's page eject do not belong on the way out.
void close_print_job() {
    if (!print_job_open()) return;
    std::int16_t abandoned = 0;
    print_close(abandoned);
}

}  // namespace

void release_register() {
    // A list screen still open (the program ended by a signal) has its
    // session committed as closing the screen would.
    close_names_file();
    close_occasions();
    Ledger& l = ledger();
    if (l.file_open || register_file().is_open()) close_register();
    close_print_job();
    ledger_free();
    l.register_read = false;
}

void end_on_termination() {
    set_report_sink(nullptr);
    set_question_hook(nullptr);
    take_termination_ways_out();
    release_register();
}

void shutdown() {
    release_register();
    clear_screen();
    screen_stop();
    end_process(0);
}

}  // namespace velkor
