#pragma once

#include <string>

namespace velkor {

// Why the terminal could not be taken over.
enum class TerminalRefusal {
    None,
    NoTermType,          // TERM unset or empty
    NoDescription,       // no terminal description of that name on this system
    NoCursorAddressing,  // a description without cursor addressing (dumb, hardcopy)
    NoStreams,           // the terminal's input or output could not be opened
};

// Whether this system has a terminal description of that name. Asked before
// the screen library is started on it, which keeps memory it cannot free when
// the name is unknown.
bool terminal_description_exists(const char* term_type, int out_fd);

// What the program says on standard error when it cannot use the terminal:
// the TERM it found, why that cannot be used and what to try instead.
// `term_type` may be nullptr; control characters in it are shown escaped.
std::string terminal_refusal_text(TerminalRefusal why, const char* term_type);

}  // namespace velkor
