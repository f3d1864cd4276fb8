#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/pseudo_terminal.h"
#include "support/terminal_model.h"

namespace velkor::testing {

// The screen the program in `pty` has drawn so far, one line a row.
inline std::string drawn_screen(const PseudoTerminal& pty) {
    TerminalModel model;
    model.feed(pty.output());
    std::string text;
    for (int row = 1; row <= model.rows(); ++row) {
        std::string line = model.row_text(row);
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

// What a wait answers: success, or a failure that names what it waited for
// and shows the screen it saw instead.
inline ::testing::AssertionResult screen_wait(const PseudoTerminal& pty, bool met,
                                              const std::string& waited_for) {
    if (met) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the screen never showed " << waited_for << "; it showed:\n"
           << drawn_screen(pty);
}

// Waits until the screen that the program in `pty` has drawn shows `text`
// on some row.
inline ::testing::AssertionResult screen_shows(const PseudoTerminal& pty, const std::string& text,
                                               int timeout_ms = 5000) {
    const bool met = pty.wait_until(
        [&](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            return model.find_row(text) != 0;
        },
        timeout_ms);
    return screen_wait(pty, met, "\"" + text + "\"");
}

// Waits until the screen shows every one of the texts at once.
inline ::testing::AssertionResult screen_shows_all(const PseudoTerminal& pty,
                                                   std::initializer_list<std::string> texts,
                                                   int timeout_ms = 5000) {
    const bool met = pty.wait_until(
        [&](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            for (const std::string& text : texts)
                if (model.find_row(text) == 0) return false;
            return true;
        },
        timeout_ms);
    std::string waited_for;
    for (const std::string& text : texts)
        waited_for += (waited_for.empty() ? "\"" : " and \"") + text + "\"";
    return screen_wait(pty, met, waited_for);
}

// Waits until no row of the screen shows `text` any more: the proof that a
// key (a lone Esc above all) has been taken before the next is sent.
inline ::testing::AssertionResult screen_drops(const PseudoTerminal& pty, const std::string& text,
                                               int timeout_ms = 5000) {
    const bool met = pty.wait_until(
        [&](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            return model.find_row(text) == 0;
        },
        timeout_ms);
    return screen_wait(pty, met, "no \"" + text + "\" any more");
}

// Waits until row 3 shows the menu bar with its six titles.
inline ::testing::AssertionResult menu_bar_shown(const PseudoTerminal& pty, int timeout_ms = 5000) {
    const bool met = pty.wait_until(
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
    return screen_wait(pty, met, "the menu bar");
}

// Waits until the terminal is back as it was before the program: the main
// screen, the cursor shown, no mouse tracking.
inline ::testing::AssertionResult terminal_restored(const PseudoTerminal& pty,
                                                    int timeout_ms = 5000) {
    const bool met = pty.wait_until(
        [](const std::string& out) {
            TerminalModel model;
            model.feed(out);
            return !model.alternate_screen() && model.cursor_visible() && !model.mouse_tracking();
        },
        timeout_ms);
    return screen_wait(pty, met, "the terminal restored");
}

}  // namespace velkor::testing
