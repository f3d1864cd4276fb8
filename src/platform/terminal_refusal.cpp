/*
 * Checks whether a terminal type has a terminfo description and words the message shown when a
 * terminal cannot be used. The check loads a description only to see that it exists and gives it
 * back at once. The message is a fixed first line, a reason picked by the enum value and, where
 * another TERM could help, a suggestion.
 */
#include "platform/terminal_refusal.h"

// The terminfo header stays in this file: its capability macros (lines,
// columns, clear_screen, ...) would collide with the program's own names.
#include <curses.h>
#include <term.h>

#include <cstdio>

namespace velkor {

namespace {

constexpr const char* kSuggestion =
    "Try TERM=xterm-256color, which most terminal windows understand, or the type of your "
    "terminal.\n";

// The name as it can be printed: bytes outside printable ASCII as \xNN.
std::string shown_name(const char* name) {
    std::string shown = "\"";
    for (const char* at = name; *at != 0; ++at) {
        const unsigned char byte = static_cast<unsigned char>(*at);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += static_cast<char>(byte);
        } else {
            char escaped[5];
            // Five bytes hold the backslash, the x, two hex digits and the closing null: byte 27
            // becomes \x1b.
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown + "\"";
}

}  // namespace

bool terminal_description_exists(const char* term_type, int out_fd) {
    int error = 0;
    // With an error pointer given, setupterm returns on failure; with a null one it would print a
    // message and exit the program.
    if (setupterm(term_type, out_fd, &error) != OK) return false;
    del_curterm(cur_term);
    return true;
}

std::string terminal_refusal_text(TerminalRefusal why, const char* term_type) {
    std::string text = "VELKOR cannot use this terminal.\n";
    const std::string name = shown_name(term_type ? term_type : "");
    switch (why) {
        case TerminalRefusal::None:
            return text;
        case TerminalRefusal::NoTermType:
            text +=
                "TERM is not set, so there is no terminal description to draw the screen with.\n";
            break;
        case TerminalRefusal::NoDescription:
            text +=
                "TERM is " + name + ", and this system has no terminal description of that name.\n";
            break;
        case TerminalRefusal::NoCursorAddressing:
            text +=
                "TERM is " + name +
                ", a terminal without cursor addressing: a full screen cannot be drawn on it.\n";
            break;
        // Returns without the suggestion, as another TERM would not open the streams.
        case TerminalRefusal::NoStreams:
            return text + "Its input or output cannot be opened.\n";
    }
    return text + kSuggestion;
}

}  // namespace velkor
