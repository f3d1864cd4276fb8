#pragma once

#include <string_view>

#include "context/front_end.h"

namespace velkor {

// How every layer tells the user something and asks them things: through the
// front end the core was given (context/front_end.h), or the core's defaults.
inline void report(ReportKind kind, std::string_view text) { front_end().report(kind, text); }
inline void report_error(std::string_view text) { report(ReportKind::Error, text); }
inline void report_warning(std::string_view text) { report(ReportKind::Warning, text); }
inline void report_message(std::string_view text) { report(ReportKind::Message, text); }
inline void report_internal_error(std::string_view text) {
    report(ReportKind::InternalError, text);
}

inline Answer ask(const Question& question) { return front_end().ask(question); }
inline bool ask_yes(const Question& question) { return ask(question) == Answer::Yes; }

// A notice that a long operation is under way, closed by busy_done.
inline void busy_start(std::string_view text, bool warn = false) {
    front_end().busy_start(text, warn);
}
inline void busy_done() { front_end().busy_done(); }

}  // namespace velkor
