#pragma once

#include <initializer_list>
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

// Waits until the screen shows every one of the texts at once.
inline bool screen_shows_all(const PseudoTerminal& pty, std::initializer_list<std::string> texts,
                             int timeout_ms = 5000) {
    return pty.wait_until(
        [&](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            for (const std::string& text : texts)
                if (model.find_row(text) == 0) return false;
            return true;
        },
        timeout_ms);
}

// Waits until no row of the screen shows `text` any more: the proof that a
// key (a lone Esc above all) has been taken before the next is sent.
inline bool screen_drops(const PseudoTerminal& pty, const std::string& text,
                         int timeout_ms = 5000) {
    return pty.wait_until(
        [&](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            return model.find_row(text) == 0;
        },
        timeout_ms);
}

// Waits until row 3 shows the menu bar with its six titles.
inline bool menu_bar_shown(const PseudoTerminal& pty, int timeout_ms = 5000) {
    return pty.wait_until(
        [](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            const std::string bar = model.row_text(3);
            for (const char* title :
                 {"File", "Transactions", "Reports", "Analysis", "Setup", "Lists"})
                if (bar.find(title) == std::string::npos) return false;
            return true;
        },
        timeout_ms);
}

// Waits until the terminal is back as it was before the program: the main
// screen, the cursor shown, no mouse tracking.
inline bool terminal_restored(const PseudoTerminal& pty, int timeout_ms = 5000) {
    return pty.wait_until(
        [](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            return !model.alternate_screen() && model.cursor_visible() && !model.mouse_tracking();
        },
        timeout_ms);
}

}  // namespace velkor::testing
