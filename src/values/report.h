#pragma once

#include <string>
#include <string_view>

namespace velkor {

// How the layers below the screen toolkit tell the user something. The shell
// routes reports into message boxes; tests capture them. Without a sink a
// report goes to standard error.
enum class ReportKind { Error, Warning, Message, InternalError };

using ReportSink = void (*)(ReportKind kind, std::string_view text);

// Installs `sink` and returns the one it replaces (nullptr for none).
ReportSink set_report_sink(ReportSink sink);

void report(ReportKind kind, std::string_view text);
inline void report_error(std::string_view text) { report(ReportKind::Error, text); }
inline void report_warning(std::string_view text) { report(ReportKind::Warning, text); }
inline void report_message(std::string_view text) { report(ReportKind::Message, text); }
inline void report_internal_error(std::string_view text) {
    report(ReportKind::InternalError, text);
}

}  // namespace velkor
