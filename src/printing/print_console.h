#pragma once

#include <cstdint>
#include <string_view>

#include "context/preferences.h"
#include "platform/file.h"

namespace velkor {

// What a print job needs of the screens: the user's answers while it runs,
// VELKOR.OUT found or made where the user says, and the screen itself as a
// destination. The screens' front end gives theirs (FrontEnd::print_console),
// and any job still open is closed before it is taken away; without a
// console no job opens.
class PrintConsole {
  public:
    virtual ~PrintConsole() = default;

    // The destination of a job when the preferences leave it to each job;
    // false when the user abandoned the print request.
    virtual bool choose_destination(OutputDest& chosen) = 0;
    // Opens VELKOR.OUT in the current directory for writing, creating it empty
    // when it is not there; `end` becomes its length. False, after telling
    // the user, when it cannot be opened.
    virtual bool open_out_file(File& file, std::int64_t& end) = 0;
    // Whether a key was struck since the last look; the keys are taken and a
    // beep sounds.
    virtual bool key_struck() = 0;
    // Asks for a new sheet after a form feed; false for "Quit Printing".
    virtual bool new_sheet_inserted() = 0;
    // The printer did not take all the bytes: false for "Abort printing".
    virtual bool continue_when_not_ready(std::string_view problem) = 0;

    // The screen as the destination: the page cleared, a line shown at a
    // screen row, and the wait for the page to be read (false on Esc).
    virtual void clear_page() = 0;
    virtual void show_line(int row, std::string_view text) = 0;
    virtual bool page_read() = 0;
};

}  // namespace velkor
