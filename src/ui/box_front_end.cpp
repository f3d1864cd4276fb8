/*
 * Passes each front-end call on to the matching ui function, translating flags and answer codes on
 * the way and keeping no state of its own.
 */
#include "ui/box_front_end.h"

#include "ui/alerts.h"
#include "ui/busy.h"
#include "ui/colours.h"
#include "ui/keys.h"

namespace velkor {

void BoxFrontEnd::report(ReportKind kind, std::string_view text) {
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

Answer BoxFrontEnd::ask(const Question& question) {
    // A caution box has its own two buttons, so yes_default and offers_cancel are ignored, and its
    // "Cancel Request" comes back as No, not as Cancel.
    if (question.caution) return confirm_caution(question.text) ? Answer::Yes : Answer::No;
    const YesNoAnswer answer = ask_yes_no(question.yes_default ? kAskYesDefault : 0, question.text,
                                          question.offers_cancel ? kAskCancel : 0);
    // Tested before `yes`, which cannot express a cancel.
    if (answer.code == kAnswerCancel) return Answer::Cancel;
    return answer.yes ? Answer::Yes : Answer::No;
}

void BoxFrontEnd::busy_start(std::string_view text, bool warn) { busy_open(text, warn); }

void BoxFrontEnd::busy_done() { busy_close(); }

bool BoxFrontEnd::stop_wanted(std::string_view question) {
    // Only polls: without a key waiting, the running operation goes on at once.
    if (!key_available()) return false;
    // The key struck merely raises the question; it is dropped so that it does not answer it too.
    flush_keys();
    return ask_yes_no(0, question, 0).yes;
}

void BoxFrontEnd::colour_set_chosen(int set) { apply_colour_set(set); }

}  // namespace velkor
