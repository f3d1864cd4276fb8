#pragma once

#include "context/preferences.h"
#include "context/program_today.h"
#include "context/remembered_date.h"

namespace velkor {

// What the running program keeps beside the register: the preferences record
// and whether the form kept changes unsaved, the program's today and the
// remembered date. Whoever runs makes one (the program for the screens or a
// command, each test); preferences(), program_today() and remembered_date()
// are those of the one made last that still lives, and its end gives back the
// one it replaced.
class RunContext {
  public:
    RunContext();
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    Preferences preferences;
    bool preferences_unsaved = false;
    ProgramToday today;
    RememberedDate remembered_date;

  private:
    RunContext* replaced_;
};

// The context in use. Reaching it while none lives is a programming error
// and ends the process.
RunContext& run_context();

}  // namespace velkor
