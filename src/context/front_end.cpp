/*
 * Supplies the default front end, which talks to standard error, and the chain of overrides laid
 * over whichever front end is in use. Each override remembers the one it replaced and forwards to
 * it, so a call runs down the chain until an override handles it or the front end at the bottom
 * does.
 */
#include "context/front_end.h"

#include <cstdio>

namespace velkor {

namespace {

constinit FrontEnd defaults;
// Null stands for the defaults, so the null that set_front_end returns can be handed back to it
// later to restore them.
constinit FrontEnd* given = nullptr;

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

void FrontEnd::report(ReportKind kind, std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", kind_name(kind), static_cast<int>(text.size()), text.data());
}

Answer FrontEnd::ask(const Question& question) {
    // A caution is answered Yes even when yes_default is false; Cancel is never the answer here,
    // whatever offers_cancel says.
    const bool yes = question.caution || question.yes_default;
    std::fprintf(stderr, "%.*s %s\n", static_cast<int>(question.text.size()), question.text.data(),
                 yes ? "Yes" : "No");
    return yes ? Answer::Yes : Answer::No;
}

void FrontEnd::busy_start(std::string_view text, bool) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

FrontEnd& front_end() { return given ? *given : defaults; }

FrontEnd* set_front_end(FrontEnd* front_end) {
    FrontEnd* old = given;
    given = front_end;
    return old;
}

FrontEndOverride::FrontEndOverride() : replaced_(set_front_end(this)) {}

// An override that ends while another made after it still lives is taken out
// of the chain beneath that one.
FrontEndOverride::~FrontEndOverride() {
    if (given == this) {
        given = replaced_;
        return;
    }
    // With A, B and C made in that order, ending B first finds C above it and makes C forward to
    // A. The walk stops at a front end that is no override, since it has nothing beneath it.
    for (auto* above = dynamic_cast<FrontEndOverride*>(given); above;
         above = dynamic_cast<FrontEndOverride*>(above->replaced_)) {
        if (above->replaced_ == this) {
            above->replaced_ = replaced_;
            return;
        }
    }
}

FrontEnd& FrontEndOverride::next() const { return replaced_ ? *replaced_ : defaults; }

void FrontEndOverride::report(ReportKind kind, std::string_view text) { next().report(kind, text); }

Answer FrontEndOverride::ask(const Question& question) { return next().ask(question); }

void FrontEndOverride::busy_start(std::string_view text, bool warn) {
    next().busy_start(text, warn);
}

void FrontEndOverride::busy_done() { next().busy_done(); }

bool FrontEndOverride::stop_wanted(std::string_view question) {
    return next().stop_wanted(question);
}

RegisterProgress* FrontEndOverride::progress() { return next().progress(); }

PrintConsole* FrontEndOverride::print_console() { return next().print_console(); }

void FrontEndOverride::colour_set_chosen(int set) { next().colour_set_chosen(set); }

}  // namespace velkor
