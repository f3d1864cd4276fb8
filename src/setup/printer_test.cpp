/*
 * Prints a page on which the user can check the printer preferences by eye. The lines describe
 * what they should look like, and the page follows the current indent, wide mode and line ending
 * settings. After the user confirms and the job opens, job_ok is handed by reference to each
 * printing step until the job is closed.
 */
#include "setup/printer_test.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "context/preferences.h"
#include "printing/print_job.h"
#include "settings/preference_items.h"
#include "ui/alerts.h"

namespace velkor {

namespace {

// A line of blanks `width` wide with `text` ending at 1-based column `last`.
std::string ending_at(std::string line, int width, std::string_view text, int last) {
    // Pads but keeps what the line already holds, so calls can be chained to place several
    // numbers. `last` must be at least the length of `text` and at most `width`: "50" ending at 50
    // starts at offset 48 and fills columns 49 and 50.
    line.resize(static_cast<size_t>(width), ' ');
    line.replace(static_cast<size_t>(last) - text.size(), text.size(), text);
    return line;
}

// The first line goes out at the left margin, whatever the indent.
void print_unindented(std::string_view text, std::int16_t& job_ok) {
    // This is the live set of preferences, not a copy, so the indent has to be put back straight
    // after the line.
    Preferences& p = preferences();
    const std::int16_t indent = p.indent_columns;
    p.indent_columns = 0;
    print_line(text, job_ok);
    p.indent_columns = indent;
}

void print_wide_lines(std::int16_t& job_ok) {
    print_wide(true, job_ok);
    print_line("This line should be in condensed mode.", job_ok);
    print_line("The numbers in the next line (50,100,132) should be right justified", job_ok);
    std::string numbers = ending_at({}, kPrintLineMax, "50", 50);
    numbers = ending_at(numbers, kPrintLineMax, "100", 100);
    print_line(ending_at(numbers, kPrintLineMax, "132", 132), job_ok);
    // Condensed mode is switched off before the last line, which would otherwise not show the
    // return to normal.
    print_wide(false, job_ok);
    print_line("This line should be back to normal (80-col) mode.", job_ok);
}

}  // namespace

void print_test_page() {
    if (!confirm_caution("Printer test ... Set paper in printer to top of form.")) return;
    std::int16_t job_ok = 0;
    print_open(kPrintPrinterOnly, job_ok);
    if (!job_ok) return;
    print_unindented("This is the top printable line.", job_ok);
    // Without an indent the sentence would be untrue, so it is left out.
    if (preferences().indent_columns > 0) {
        print_line("This line and all subsequent lines will be indented as requested.", job_ok);
    }
    if (preferences().wide_mode) {
        print_wide_lines(job_ok);
    } else {
        print_line("132-col (condensed) mode is not enabled.", job_ok);
    }
    // The sentence has 66 characters, so blanks fill columns 67 to 78 and the number takes 79 and
    // 80.
    print_line(ending_at("The '80' at the end of this line should end in column eighty . . .", 80,
                         "80", 80),
               job_ok);
    print_line("End of line / new line contains " +
                   shown_text(static_cast<int>(PrefItem::CrLfCombination)) + ".",
               job_ok);
    print_line("All of the above lines should have been single spaced.", job_ok);
    print_line("A form-feed follows this line.", job_ok);
    print_close(job_ok);
}

}  // namespace velkor
