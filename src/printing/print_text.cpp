#include <algorithm>
#include <string>

#include "context/messages.h"
#include "printing/out_file.h"
#include "printing/print_job.h"
#include "printing/print_state.h"

namespace velkor {

namespace {

constexpr int kNormalWidth = 80;
constexpr int kWideWidth = 132;

// A key struck during output asks whether to abandon the job; on Yes it is
// closed at once, still alive, so that the page is ejected or the screen read.
void offer_interruption(std::int16_t& job_ok) {
    if (!print_console().key_struck()) return;
    remove_print_notice();
    if (ask_yes(Question{.text = "Do you want to abort printing? "})) {
        print_close(job_ok);
        job_ok = 0;
        return;
    }
    show_print_notice();
}

void write_to_file(std::string_view text, std::int16_t& job_ok) {
    PrintJob& job = print_job();
    if (!write_out_file(job.out_file, job.out_end, text)) job_ok = 0;
}

// The indent, the text and the chosen line-end bytes. On the last line of a
// page the newline is left out: the form feed that follows moves the paper.
void print_to_printer(std::string_view text, std::int16_t& job_ok) {
    PrintJob& job = print_job();
    const Preferences& p = preferences();
    const bool has_newline = text.find('\n') != std::string_view::npos;
    std::string out(std::clamp<int>(p.indent_columns, 0, kPrintLineMax), ' ');
    out += text;
    if (has_newline && job.line == p.lines_per_page) out.erase(out.find('\n'), 1);
    if (!out.empty() && out.back() == '\n') {
        out.pop_back();
        out.erase(out.find_last_not_of(' ') + 1);
        if (p.send_lf) out += '\n';
        if (p.send_cr) out += '\r';
    }
    printer_send(out, job_ok);
    if (has_newline) ++job.line;
    if (job.line > p.lines_per_page) print_new_page(job_ok);
}

void print_to_file(std::string_view text, std::int16_t& job_ok) {
    write_to_file(text, job_ok);
    ++print_job().line;
}

// Shown at the job's line as a screen row.
void print_to_screen(std::string_view text) {
    PrintJob& job = print_job();
    std::string shown(text);
    const std::size_t newline = shown.find('\n');
    if (newline != std::string::npos) shown.erase(newline, 1);
    print_console().show_line(job.line, shown);
    if (newline != std::string::npos) ++job.line;
}

// A new sheet asked for after a form feed, when the preferences ask for the
// pause; false when the user quits printing.
bool new_sheet_inserted() {
    remove_print_notice();
    const bool inserted = print_console().new_sheet_inserted();
    show_print_notice();
    return inserted;
}

}  // namespace

void print_text(std::string_view text, std::int16_t& job_ok) {
    PrintJob& job = print_job();
    if (job_ok == 0 || !job.open) return;
    if (!job.started) {
        if (job.destination == OutputDest::Screen)
            print_console().clear_page();
        else
            show_print_notice();
        job.started = true;
    }
    offer_interruption(job_ok);
    if (job.line > preferences().lines_per_page) print_new_page(job_ok);
    if (job_ok == 0 || text.empty()) return;
    switch (job.destination) {
        case OutputDest::Printer:
            print_to_printer(text, job_ok);
            break;
        case OutputDest::File:
            print_to_file(text, job_ok);
            break;
        case OutputDest::Screen:
            print_to_screen(text);
            break;
        case OutputDest::QueryEachTime:
            break;
    }
}

void print_line(std::string_view text, std::int16_t& job_ok) {
    print_text(std::string(text) + '\n', job_ok);
}

void print_centered(std::string_view text, std::int16_t& job_ok) {
    const int width = print_job().wide_state == WideState::Wide ? kWideWidth : kNormalWidth;
    const int length = static_cast<int>(text.size());
    const int blanks = length < width ? (width - length) / 2 : 0;
    print_line(std::string(blanks, ' ') + std::string(text), job_ok);
}

void print_blank_lines(int count, std::int16_t& job_ok) {
    for (int i = 0; i < count && job_ok != 0; ++i)
        print_text("\n", job_ok);
}

void print_new_page(std::int16_t& job_ok) {
    PrintJob& job = print_job();
    if (job.no_paging || job_ok == 0) return;
    switch (job.destination) {
        case OutputDest::Printer:
            printer_send("\f\r", job_ok);
            if (preferences().pause_after_form_feed && job.open && job_ok != 0 &&
                !new_sheet_inserted())
                job_ok = 0;
            break;
        case OutputDest::File:
            write_to_file("<< FORM FEED >>\n", job_ok);
            break;
        case OutputDest::Screen:
            remove_print_notice();
            if (!print_console().page_read()) job_ok = 0;
            print_console().clear_page();
            break;
        case OutputDest::QueryEachTime:
            break;
    }
    job.line = 1;
}

bool print_need_lines(int count, std::string_view heading, std::int16_t& job_ok) {
    if (job_ok == 0) return false;
    const int remaining = preferences().lines_per_page - print_line_number() + 1;
    if (remaining >= count) return false;
    print_new_page(job_ok);
    if (!heading.empty()) print_centered(heading, job_ok);
    return true;
}

}  // namespace velkor
