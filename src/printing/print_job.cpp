#include "printing/print_job.h"

#include <string>
#include <vector>

#include "context/front_end.h"
#include "context/messages.h"
#include "platform/printer_port.h"
#include "printing/print_state.h"

namespace velkor {

namespace {

constexpr std::int16_t kUnpagedLines = 32000;
constexpr std::int16_t kScreenPageLines = 20;

PrintJob job;
bool reset_pending = true;

// The destination of a new job; false when the user refused or cancelled.
bool choose_destination(int kind, OutputDest& chosen) {
    const OutputDest preferred = preferences().printout_destination;
    if (kind == kPrintPrinterOnly) {
        chosen = OutputDest::Printer;
        return preferred == OutputDest::Printer ||
               ask_yes(Question{.text = "This printing operation must go the printer.",
                                .caution = true});
    }
    if (preferred == OutputDest::Printer || preferred == OutputDest::File ||
        preferred == OutputDest::Screen) {
        chosen = preferred;
        return true;
    }
    return print_console().choose_destination(chosen);
}

SavedPrintSettings current_settings() {
    const Preferences& p = preferences();
    return SavedPrintSettings{p.lines_per_page, p.indent_columns, p.wide_mode};
}

void restore_settings(const SavedPrintSettings& saved) {
    Preferences& p = preferences();
    p.lines_per_page = saved.lines_per_page;
    p.indent_columns = saved.indent_columns;
    p.wide_mode = saved.wide_mode;
}

// The first printer job of the run resets the printer with the reset string.
// Without one nothing is sent: the sink has no port to initialise, and it is
// opened afresh by the job's first byte.
void reset_printer(std::int16_t& job_ok) {
    if (!reset_pending) return;
    printer_send(preferences().reset_string.bytes, job_ok);
    reset_pending = false;
}

// Prepares the chosen destination; false when it cannot take output.
bool start_destination(std::int16_t& job_ok) {
    switch (job.destination) {
        case OutputDest::Printer:
            reset_printer(job_ok);
            return job_ok != 0;
        case OutputDest::File:
            // The page length is only changed once the file is open, so that
            // a refused job leaves the preferences as they are.
            if (!print_console().open_out_file(job.out_file, job.out_end)) return false;
            job.saved = current_settings();
            preferences().lines_per_page = kUnpagedLines;
            return true;
        case OutputDest::Screen:
            job.saved = current_settings();
            preferences().lines_per_page = kScreenPageLines;
            preferences().wide_mode = false;
            preferences().indent_columns = 0;
            return true;
        case OutputDest::QueryEachTime:
            break;
    }
    return false;
}

// The end of a job that is still alive: the printer leaves wide mode and
// ejects a page that holds something; the screen waits to be read.
void finish_output(std::int16_t& job_ok) {
    if (job.destination == OutputDest::Printer) {
        print_wide(false, job_ok);
        if (job.line > 1) print_new_page(job_ok);
    }
    if (job.destination == OutputDest::Screen) {
        print_console().page_read();
        print_console().clear_page();
    }
}

}  // namespace

PrintJob& print_job() { return job; }

PrintConsole& print_console() { return *front_end().print_console(); }

void show_print_notice() {
    if (job.quiet || job.notice_shown || job.destination == OutputDest::Screen) return;
    busy_start(job.destination == OutputDest::File
                   ? "Printing to FILE (VELKOR.OUT) in progress.\nStrike any key to interrupt ... "
                   : "Printing in progress.\nStrike any key to interrupt ... ");
    job.notice_shown = true;
}

void remove_print_notice() {
    if (!job.notice_shown) return;
    busy_done();
    job.notice_shown = false;
}

void print_open(int kind, std::int16_t& job_ok) {
    if (job.open) {
        std::int16_t still_ok = 1;
        print_close(still_ok);
    }
    job_ok = 0;
    if (front_end().print_console() == nullptr) return;
    OutputDest destination = OutputDest::Printer;
    if (!choose_destination(kind, destination)) return;
    job.destination = destination;
    job.started = false;
    job.line = 1;
    job.wide_state = WideState::Normal;
    job_ok = 1;
    if (!start_destination(job_ok)) job_ok = 0;
    job.open = job_ok != 0;
}

void print_close(std::int16_t& job_ok) {
    job.quiet = false;
    if (!job.open) return;
    remove_print_notice();
    job.open = false;
    if (job_ok != 0) finish_output(job_ok);
    if (job.destination == OutputDest::Printer && !printer_port_finish()) {
        report_error("The printer command failed; the printout may be incomplete.");
        job_ok = 0;
    }
    if (job.destination == OutputDest::File) job.out_file.close();
    // Page breaks come back first, so that the settings saved at opening are
    // what remains.
    if (job.no_paging) {
        job.no_paging = false;
        preferences().lines_per_page = job.lines_before_no_paging;
    }
    if (job.destination == OutputDest::File || job.destination == OutputDest::Screen)
        restore_settings(job.saved);
}

void print_wide(bool on, std::int16_t& job_ok) {
    if (job_ok == 0 || job.destination != OutputDest::Printer) return;
    if (on) {
        if (job.wide_state == WideState::Wide) return;
        printer_send(preferences().wide_on.bytes, job_ok);
        if (job_ok != 0) job.wide_state = WideState::Wide;
        return;
    }
    if (job.wide_state != WideState::Wide) return;
    printer_send(preferences().wide_off.bytes, job_ok);
    if (job_ok != 0) job.wide_state = WideState::Normal;
}

int print_line_number() { return job.line; }

bool print_wide_enabled() { return preferences().wide_mode; }

void print_no_paging() {
    if (job.no_paging) return;  // a second call must not save the unpaged length
    job.lines_before_no_paging = preferences().lines_per_page;
    preferences().lines_per_page = kUnpagedLines;
    job.no_paging = true;
}

void print_quiet() { job.quiet = true; }

OutputDest print_destination() { return job.destination; }

bool print_job_open() { return job.open; }

void print_reset_pending() { reset_pending = true; }

}  // namespace velkor
