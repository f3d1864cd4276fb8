#include "register_screens/shutdown.h"

#include <cstdint>

#include "context/front_end.h"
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

// While a termination signal ends the program the screen may be in any state:
// what closing tells or asks goes to standard error, and questions take their
// default answers; busy notices and stages still show.
class PlainMessages : public FrontEndOverride {
  public:
    void report(ReportKind kind, std::string_view text) override { FrontEnd::report(kind, text); }
    Answer ask(const Question& question) override { return FrontEnd::ask(question); }
};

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
    const PlainMessages plain;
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
