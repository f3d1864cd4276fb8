/*
 * Pushes bytes into the printer port and asks the user whether to go on when some are left over.
 */
#include <string>

#include "platform/printer_port.h"
#include "printing/print_state.h"

namespace velkor {

namespace {

// Asks whether to go on; false for "Abort printing".
bool continue_when_not_ready() {
    std::string problem = "Printer is not ready.";
    if (!printer_port_open_failure().empty()) problem += " " + printer_port_open_failure();
    return print_console().continue_when_not_ready(problem);
}

}  // namespace

void printer_send(std::string_view bytes, std::int16_t& job_ok) {
    while (job_ok != 0 && !bytes.empty()) {
        // The port reports how many bytes it took, so a retry resumes where it stopped and nothing
        // is sent twice.
        bytes.remove_prefix(printer_port_send(bytes));
        if (!bytes.empty() && !continue_when_not_ready()) job_ok = 0;
    }
}

}  // namespace velkor
