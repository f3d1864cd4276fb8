#pragma once

#include <string>
#include <string_view>

namespace velkor {

// How the layers below the screen toolkit tell the user something and ask
// them things. The screens install message boxes, questions and busy windows
// at start-up; tests capture reports. Without a hook a report goes to
// standard error and a question takes its default answer.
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

enum class Answer { Yes, No, Cancel };

struct Question {
    std::string_view text;
    bool yes_default = false;  // Yes is the default answer
    bool offers_cancel = false;
    // A caution before a risky step: Proceed (Yes, the default) or Cancel
    // Request (No).
    bool caution = false;
};

using QuestionHook = Answer (*)(const Question& question);

// Installs `hook` and returns the one it replaces (nullptr for none).
QuestionHook set_question_hook(QuestionHook hook);

// Without a hook the question goes to standard error and its default answer
// is taken.
Answer ask(const Question& question);
inline bool ask_yes(const Question& question) { return ask(question) == Answer::Yes; }

// A notice that a long operation is under way, closed by busy_done. Notices
// may nest. With `warn`, the user is first told that the operation cannot be
// interrupted.
struct BusyHooks {
    void (*start)(std::string_view text, bool warn) = nullptr;
    void (*done)() = nullptr;
};

// Installs `hooks` and returns the ones they replace.
BusyHooks set_busy_hooks(BusyHooks hooks);

void busy_start(std::string_view text, bool warn = false);
void busy_done();

}  // namespace velkor
