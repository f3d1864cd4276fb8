/*
 * Sends reports, questions and busy notices to the hook set for them, or to standard error when
 * there is none. The hooks are shared by the whole program, and each setter returns the one it
 * replaces so that a caller can put it back afterwards.
 */
#include "context/messages.h"

#include <cstdio>

namespace velkor {

namespace {

ReportSink current_sink = nullptr;
QuestionHook current_question_hook = nullptr;
BusyHooks current_busy_hooks;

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
    ReportSink old = current_sink;
    current_sink = sink;
    return old;
}

void report(ReportKind kind, std::string_view text) {
    if (current_sink) {
        current_sink(kind, text);
        return;
    }
    std::fprintf(stderr, "%s: %.*s\n", kind_name(kind), static_cast<int>(text.size()), text.data());
}

QuestionHook set_question_hook(QuestionHook hook) {
    QuestionHook old = current_question_hook;
    current_question_hook = hook;
    return old;
}

Answer ask(const Question& question) {
    if (current_question_hook) return current_question_hook(question);
    // Without a hook nobody is asked: a caution or a Yes default gives Yes, anything else No.
    const bool yes = question.caution || question.yes_default;
    std::fprintf(stderr, "%.*s %s\n", static_cast<int>(question.text.size()), question.text.data(),
                 yes ? "Yes" : "No");
    return yes ? Answer::Yes : Answer::No;
}

BusyHooks set_busy_hooks(BusyHooks hooks) {
    const BusyHooks old = current_busy_hooks;
    current_busy_hooks = hooks;
    return old;
}

void busy_start(std::string_view text, bool warn) {
    // The two busy hooks are tested separately, so either may be null: a missing start prints the
    // text, a missing done does nothing.
    if (current_busy_hooks.start) {
        current_busy_hooks.start(text, warn);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void busy_done() {
    if (current_busy_hooks.done) current_busy_hooks.done();
}

}  // namespace velkor
