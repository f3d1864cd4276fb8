#include <string>

#include "output/print_state.h"
#include "platform/printer_port.h"
#include "ui/colours.h"
#include "ui/option_window.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kFreedRow = 23;  // rows 23 to 25 are cleared for the question
constexpr int kFreedRows = 3;

// Asks, over the bottom rows of the screen, whether to go on; false for
// "Abort printing".
bool continue_when_not_ready() {
    const int saved = scr_save(kFreedRow, kFreedRows, 1, kScreenCols);
    for (int row = kFreedRow; row < kFreedRow + kFreedRows; ++row)
        put_str(row, 1, role_attr(role::Normal), spaces(kScreenCols));
    std::string problem = "Printer is not ready.";
    if (!printer_port_open_failure().empty()) problem += " " + printer_port_open_failure();
    const OptionResult choice = option_window(0, 0, "", kFreedRow, kCentred, problem,
                                              {"Abort printing", "Continue printing"});
    if (saved != 0) restore_buffer(saved, true);
    return choice.item != 1;
}

}  // namespace

void printer_send(std::string_view bytes, std::int16_t& job_ok) {
    while (job_ok != 0 && !bytes.empty()) {
        bytes.remove_prefix(printer_port_send(bytes));
        if (!bytes.empty() && !continue_when_not_ready()) job_ok = 0;
    }
}

}  // namespace velkor
