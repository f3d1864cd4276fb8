#pragma once

#include <cstdint>
#include <string>

namespace velkor {

// Where "printer" output goes. QueryEachTime is only ever a stored
// preference, never the destination of an open print job.
enum class OutputDest : std::int16_t { QueryEachTime = 0, Printer = 1, File = 2, Screen = 3 };

// The printer types the preferences know; Unknown stands for any stored value
// that is not one of the three.
enum class PrinterType : std::int16_t { DaisyWheel = 1, DotMatrix = 2, Custom = 3, Unknown = 4 };

// A printer control string, as the user typed it (printable, with <nnn> for
// other bytes) and as decoded into the bytes actually sent.
struct PrinterString {
    std::string typed;
    std::string bytes;
};

// The program-wide user preferences, read directly by the parts that use them.
// Locations are directory paths ending in "/", or empty for the current
// directory.
struct Preferences {
    std::int16_t color_choice = 0;          // "Color Choice": 0 monochrome, 1 to 3 colour sets
    bool force_unique_category = true;      // "Force unique category"
    bool month_first_dates = true;          // "Date Format": month first (12/31/87) or day first
    bool automatic_occasions = false;       // "Automatic Occasions"
    std::string plotting_symbol = "<178>";  // "Plotting symbol" as typed
    unsigned char plotting_char = 178;      // the character it decodes to
    bool verify_exit = false;               // "Verify exit-to-system"
    std::string register_location;          // "Register file location"
    std::string tax_location;               // "Tax file location"
    std::string list_location;              // "List files location"
    OutputDest printout_destination = OutputDest::Printer;  // "Printout destination"
    PrinterType printer_type = PrinterType::DaisyWheel;     // "Printer type"
    PrinterString reset_string;                             // "Reset String"
    std::int16_t indent_columns = 0;                        // "Indent Columns"
    bool pause_after_form_feed = true;                      // "Pause after <FF>"
    std::int16_t lines_per_page = 60;                       // "Lines per page"
    bool send_cr = true;                                    // "CR / LF combination": CR flag
    bool send_lf = true;                                    // "CR / LF combination": LF flag
    bool wide_mode = false;                                 // "132-col Mode"
    PrinterString wide_on;                                  // "132-col on string"
    PrinterString wide_off;                                 // "132-col off string"
};

// The record of the run context in use (run_context.h).
Preferences& preferences();

// Set when the preferences form's "Use" keeps changes that are not saved;
// cleared by saving or restoring. The exit command asks about it.
bool& preferences_unsaved();

}  // namespace velkor
