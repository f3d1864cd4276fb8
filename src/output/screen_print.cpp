#include "output/screen_print.h"

#include <array>
#include <cstdint>

#include "context/preferences.h"
#include "printing/print_job.h"
#include "session/screen_session.h"
#include "ui/alerts.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"

namespace velkor {

namespace {

enum class LineDrawing { Unsettled, Yes, No };
// The printer's answer, kept for the run.
struct LineDrawingAnswer {
    LineDrawing answer = LineDrawing::Unsettled;
};

LineDrawing& line_drawing() { return screen_session().remembered<LineDrawingAnswer>().answer; }

// Settles whether this print uses line drawing; false when the user quit.
// "Maybe - try it" prints with it this time and asks again next time.
bool settle_line_drawing(bool& with_line_drawing) {
    if (line_drawing() != LineDrawing::Unsettled) {
        with_line_drawing = line_drawing() == LineDrawing::Yes;
        return true;
    }
    const OptionResult choice =
        option_window(0, kRequestEscape, "", kCentred, kCentred,
                      "Can your printer print line-drawing characters?",
                      {"Yes", "No", "Maybe - try it"}, "Q-abort print request");
    if (choice.item == 0) return false;
    if (choice.item == 1) line_drawing() = LineDrawing::Yes;
    if (choice.item == 2) line_drawing() = LineDrawing::No;
    with_line_drawing = choice.item != 2;
    return true;
}

// The characters cells print as, 0 for the one shown; by row and column from 1.
using PrintedCells = std::array<std::array<unsigned char, kScreenCols + 1>, kScreenRows + 1>;
struct PrintedScreen {
    PrintedCells cells{};
};

PrintedCells& printed_cells() { return screen_session().remembered<PrintedScreen>().cells; }

}  // namespace

void print_cell_as(int row, int col, unsigned char ch) {
    if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return;
    printed_cells()[row][col] = ch;
}

void forget_printed_cells() { printed_cells() = PrintedCells{}; }

std::string printed_screen_row(int row, bool with_line_drawing) {
    std::string text = read_screen_text(row, 1, kScreenCols);
    if (row >= 1 && row <= kScreenRows) {
        for (int col = 1; col <= kScreenCols; ++col) {
            if (const unsigned char ch = printed_cells()[row][col])
                text[static_cast<std::size_t>(col - 1)] = static_cast<char>(ch);
        }
    }
    if (with_line_drawing) return text;
    for (char& c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte >= 123) c = '*';
    }
    return text;
}

void print_screen() {
    // Opening a job of its own would end the printout under way.
    if (print_job_open() || (option_window_open() && line_drawing() == LineDrawing::Unsettled)) {
        beep();
        return;
    }
    if (!ask_yes_no(0, "Print the current screen?", 0).yes) return;
    std::int16_t job_ok = 0;
    print_quiet();
    print_open(kPrintAnyDestination, job_ok);
    if (job_ok != 0 && print_destination() == OutputDest::Screen) {
        const int saved = scr_save(1, kScreenRows, 1, kScreenCols);
        show_error("Printing screen image to screen not allowed.");
        job_ok = 0;  // closed without the screen job's own pause
        print_close(job_ok);
        if (saved != 0) restore_buffer(saved, true);
        return;
    }
    bool with_line_drawing = true;
    if (job_ok != 0 && !settle_line_drawing(with_line_drawing)) job_ok = 0;
    for (int row = 1; row <= kScreenRows && job_ok != 0; ++row)
        print_line(printed_screen_row(row, with_line_drawing), job_ok);
    print_close(job_ok);
}

}  // namespace velkor
