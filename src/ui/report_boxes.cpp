#include "ui/report_boxes.h"

#include "ui/alerts.h"
#include "values/report.h"

namespace velkor {

namespace {

void show_report(ReportKind kind, std::string_view text) {
    switch (kind) {
        case ReportKind::Error:
            show_error(text);
            return;
        case ReportKind::Warning:
            show_warning(text);
            return;
        case ReportKind::Message:
            show_message(0, text);
            return;
        case ReportKind::InternalError:
            show_internal_error(text);
            return;
    }
}

}  // namespace

void install_report_boxes() { set_report_sink(show_report); }

}  // namespace velkor
