#pragma once

#include "context/front_end.h"

namespace velkor {

// The screen toolkit's side of the front end: reports in their message
// boxes, questions in the question boxes, busy notices in the busy window,
// a key struck during an operation the user may stop asks whether to stop
// it, and the preferences' colour choice takes effect. Given to the core once
// the screen is up.
class BoxFrontEnd : public FrontEnd {
  public:
    void report(ReportKind kind, std::string_view text) override;
    Answer ask(const Question& question) override;
    void busy_start(std::string_view text, bool warn) override;
    void busy_done() override;
    bool stop_wanted(std::string_view question) override;
    void colour_set_chosen(int set) override;
};

}  // namespace velkor
