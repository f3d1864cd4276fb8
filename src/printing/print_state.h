#pragma once

#include <cstdint>
#include <string_view>

#include "context/preferences.h"
#include "platform/file.h"
#include "printing/print_console.h"

namespace velkor {

// The program-wide print job record, shared by the files of the channel.

enum class WideState { Normal, Wide };

// The preferences a File or Screen job changes while it is open.
struct SavedPrintSettings {
    std::int16_t lines_per_page = 0;
    std::int16_t indent_columns = 0;
    bool wide_mode = false;
};

struct PrintJob {
    OutputDest destination = OutputDest::Printer;
    bool open = false;
    bool started = false;   // the first text has been written
    std::int16_t line = 1;  // the page line the next text occupies
    WideState wide_state = WideState::Normal;
    bool no_paging = false;
    bool quiet = false;
    bool notice_shown = false;  // the busy notice is up
    SavedPrintSettings saved;   // as they were at opening
    std::int16_t lines_before_no_paging = 0;
    File out_file;             // VELKOR.OUT during a File job
    std::int64_t out_end = 0;  // where the next text goes in it
};

PrintJob& print_job();
// The front end's console; a job opens only when there is one.
PrintConsole& print_console();

// The busy notice of a Printer or File job, unless the job is quiet.
void show_print_notice();
void remove_print_notice();

// Sends bytes to the printer, asking the user to abort or continue each time
// the printer is not ready; stops once `job_ok` is 0.
void printer_send(std::string_view bytes, std::int16_t& job_ok);

}  // namespace velkor
