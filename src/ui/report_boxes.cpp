/*
 * Connects the report, question and busy calls of the layers below to the boxes on the screen by
 * registering functions as hooks, so that those layers need not call the ui code directly.
 */
#include "ui/report_boxes.h"

#include "context/messages.h"
#include "ui/alerts.h"
#include "ui/busy.h"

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

// A caution question goes through confirm_caution alone: its yes default and cancel offer are not
// looked at, and the answer is Yes or No.
Answer ask_in_box(const Question& question) {
    if (question.caution) return confirm_caution(question.text) ? Answer::Yes : Answer::No;
    const YesNoAnswer answer = ask_yes_no(question.yes_default ? kAskYesDefault : 0, question.text,
                                          question.offers_cancel ? kAskCancel : 0);
    // Tested before `yes`, which alone cannot tell a cancel from a No.
    if (answer.code == kAnswerCancel) return Answer::Cancel;
    return answer.yes ? Answer::Yes : Answer::No;
}

}  // namespace

void install_report_boxes() { set_report_sink(show_report); }

void install_question_boxes() {
    set_question_hook(ask_in_box);
    set_busy_hooks(BusyHooks{busy_open, busy_close});
}

void remove_question_boxes() {
    set_question_hook(nullptr);
    set_busy_hooks(BusyHooks{});
}

}  // namespace velkor
