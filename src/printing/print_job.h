#pragma once

#include <cstdint>
#include <string_view>

#include "context/preferences.h"

namespace velkor {

// The print job: the one channel through which every printout goes, to the
// printer, to the file VELKOR.OUT or to the screen, with page handling, the
// printer's indent, line ends and 132-column mode, and interruption by a key.
//
// Every operation takes the caller's `job_ok` flag: non-zero while the job is
// alive. An operation does nothing when it is 0 on entry, and sets it to 0
// when the user abandons the job or the output fails; the caller then stops
// producing output and calls print_close.

// What print_open accepts.
constexpr int kPrintAnyDestination = 0;
constexpr int kPrintPrinterOnly = 1;

// The longest printed line, besides its newline.
constexpr int kPrintLineMax = 132;

// Chooses the destination (from the preferences, or by asking), closes a job
// still open and opens the new one; `job_ok` is 1 when it opened.
void print_open(int kind, std::int16_t& job_ok);

// Sends a line or a part of one; the text ends with at most one newline.
void print_text(std::string_view text, std::int16_t& job_ok);
void print_line(std::string_view text, std::int16_t& job_ok);
// A line centred on 80 columns, or on 132 while the printer is in wide mode.
void print_centered(std::string_view text, std::int16_t& job_ok);
void print_blank_lines(int count, std::int16_t& job_ok);
void print_new_page(std::int16_t& job_ok);
// Starts a new page, headed by `heading` when it is not empty, unless
// `count` lines remain on this one; true when it started one.
bool print_need_lines(int count, std::string_view heading, std::int16_t& job_ok);
// Switches the printer's 132-column mode (printer jobs only).
void print_wide(bool on, std::int16_t& job_ok);
// Ends the job; nothing when none is open.
void print_close(std::int16_t& job_ok);

// The page line the next text will occupy, from 1.
int print_line_number();
// Whether reports may use their 132-column layouts (never on the screen).
bool print_wide_enabled();
// No page breaks until print_close (check forms are placed by line counts).
void print_no_paging();
// No busy notice for this job.
void print_quiet();

// The destination of the job open now or last.
OutputDest print_destination();
// True between print_open and print_close of a job that opened.
bool print_job_open();
// Starts a new run: the printer's reset string is sent again at the next
// printer job (the program's start).
void print_reset_pending();

}  // namespace velkor
