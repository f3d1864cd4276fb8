#pragma once

#include <string>

#include "support/pseudo_terminal.h"
#include "support/terminal_model.h"

namespace velkor::testing {

// Waits until the screen that the program in `pty` has drawn shows `text`
// on some row.
inline bool screen_shows(const PseudoTerminal& pty, const std::string& text,
                         int timeout_ms = 5000) {
    return pty.wait_until(
        [&](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            return model.find_row(text) != 0;
        },
        timeout_ms);
}

}  // namespace velkor::testing
