#pragma once

#include <string_view>

namespace velkor {

class PrintConsole;
class RegisterProgress;

enum class ReportKind { Error, Warning, Message, InternalError };

enum class Answer { Yes, No, Cancel };

struct Question {
    std::string_view text;
    bool yes_default = false;  // Yes is the default answer
    bool offers_cancel = false;
    // A caution before a risky step: Proceed (Yes, the default) or Cancel
    // Request (No).
    bool caution = false;
};

// What the core asks of the program that drives it: to tell the user
// something, to ask them a question, to show that a long operation is under
// way, whether they want one stopped, and to show the stages of the
// register's long operations. This base is the core's own behaviour for a
// program without screens, as the command line runs it: reports and questions
// go to standard error, a question takes its default answer, a busy notice's
// text is printed, nothing is stopped and no stage is shown. The screens
// override all of it; a front end is given to the core once (set_front_end).
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;

    virtual void report(ReportKind kind, std::string_view text);
    virtual Answer ask(const Question& question);

    // A notice that a long operation is under way, closed by busy_done.
    // Notices may nest. With `warn`, the user is first told that the
    // operation cannot be interrupted.
    virtual void busy_start(std::string_view text, bool warn);
    virtual void busy_done() {}

    // Asked again and again during an operation the user may stop; true
    // when they want it stopped (`question` asks them to make sure).
    virtual bool stop_wanted(std::string_view /*question*/) { return false; }

    // Where the register's long operations show their stages
    // (register/progress.h); nullptr shows none.
    virtual RegisterProgress* progress() { return nullptr; }

    // What the print jobs ask and show through (printing/print_console.h);
    // without one no job opens.
    virtual PrintConsole* print_console() { return nullptr; }

    // The preferences' colour choice (0 monochrome, 1 to 3 colour sets), each
    // time they come into force; a front end without colours ignores it.
    virtual void colour_set_chosen(int /*set*/) {}
};

// The front end the core works with: the one given, or the defaults.
FrontEnd& front_end();

// Gives the core `front_end` (nullptr: the defaults) and returns the one it
// replaces (nullptr for the defaults).
FrontEnd* set_front_end(FrontEnd* front_end);

// A front end put in place over the one in use for as long as it lives: it
// passes on everything it does not override to that one, and puts it back at
// its end.
class FrontEndOverride : public FrontEnd {
  public:
    FrontEndOverride();
    ~FrontEndOverride() override;
    FrontEndOverride(const FrontEndOverride&) = delete;
    FrontEndOverride& operator=(const FrontEndOverride&) = delete;

    void report(ReportKind kind, std::string_view text) override;
    Answer ask(const Question& question) override;
    void busy_start(std::string_view text, bool warn) override;
    void busy_done() override;
    bool stop_wanted(std::string_view question) override;
    RegisterProgress* progress() override;
    PrintConsole* print_console() override;
    void colour_set_chosen(int set) override;

  protected:
    // The front end overridden.
    FrontEnd& next() const;

  private:
    FrontEnd* replaced_;
};

// Reports go to `sink` while this lives; the rest passes on.
class ReportsTo : public FrontEndOverride {
  public:
    using Sink = void (*)(ReportKind kind, std::string_view text);
    explicit ReportsTo(Sink sink) : sink_(sink) {}
    void report(ReportKind kind, std::string_view text) override { sink_(kind, text); }

  private:
    Sink sink_;
};

// Reports are dropped while this lives: for a step whose mistakes its caller
// tells in its own way.
class QuietReports : public FrontEndOverride {
  public:
    void report(ReportKind, std::string_view) override {}
};

// Questions go to `answer` while this lives; the rest passes on.
class QuestionsTo : public FrontEndOverride {
  public:
    using Answerer = Answer (*)(const Question& question);
    explicit QuestionsTo(Answerer answer) : answer_(answer) {}
    Answer ask(const Question& question) override { return answer_(question); }

  private:
    Answerer answer_;
};

}  // namespace velkor
