/*
 * Hands each report to the installed sink, or prints it to standard error when there is none.
 */
#include "values/report.h"

#include <cstdio>

namespace velkor {

namespace {

ReportSink current_sink = nullptr;

const char* kind_name(ReportKind kind) {
    switch (kind) {
        case ReportKind::Error:
            return "Error";
        case ReportKind::Warning:
            return "Warning";
        case ReportKind::Message:
            return "Message";
        case ReportKind::InternalError:
            return "Internal error";
    }
    return "";
}

}  // namespace

ReportSink set_report_sink(ReportSink sink) {
    // The old sink is returned so that a caller can put it back afterwards.
    ReportSink old = current_sink;
    current_sink = sink;
    return old;
}

void report(ReportKind kind, std::string_view text) {
    if (current_sink) {
        current_sink(kind, text);
        return;
    }
    // The length is passed because a string_view need not end in a null.
    std::fprintf(stderr, "%s: %.*s\n", kind_name(kind), static_cast<int>(text.size()), text.data());
}

}  // namespace velkor
