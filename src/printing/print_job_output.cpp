/*
 * Forwards report output to the print job functions, handing on the job flag it holds by
 * reference, so an abort during one call is seen by alive() and by the calls made after it.
 */
#include "printing/print_job_output.h"

#include "printing/print_job.h"

namespace velkor {

void PrintJobOutput::line(std::string_view text) { print_line(text, job_ok_); }

void PrintJobOutput::centred(std::string_view text) { print_centered(text, job_ok_); }

void PrintJobOutput::blank_lines(int count) { print_blank_lines(count, job_ok_); }

void PrintJobOutput::new_page() { print_new_page(job_ok_); }

bool PrintJobOutput::need_lines(int count, std::string_view heading) {
    return print_need_lines(count, heading, job_ok_);
}

int PrintJobOutput::line_number() const { return print_line_number(); }

void PrintJobOutput::wide(bool on) { print_wide(on, job_ok_); }

}  // namespace velkor
