#include "context/run_context.h"

#include <cstdio>
#include <cstdlib>

namespace velkor {

namespace {

// Which context is in use; everything it holds lives in the object.
RunContext* in_use = nullptr;

}  // namespace

RunContext::RunContext() : replaced_(in_use) { in_use = this; }

RunContext::~RunContext() { in_use = replaced_; }

RunContext& run_context() {
    if (!in_use) {
        std::fputs("velkor: the program's context was used before one was made\n", stderr);
        std::abort();
    }
    return *in_use;
}

Preferences& preferences() { return run_context().preferences; }

bool& preferences_unsaved() { return run_context().preferences_unsaved; }

ProgramToday& program_today() { return run_context().today; }

RememberedDate& remembered_date() { return run_context().remembered_date; }

}  // namespace velkor
