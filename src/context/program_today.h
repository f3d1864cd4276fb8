#pragma once

#include <string>

namespace velkor {

// The program's today as the run keeps it: the days between the system's
// date and the program's today ("change system Date" sets them; the machine's
// clock is never changed), and today's date in the long style, remade when
// the program's today changes (values/today.h works with both).
struct ProgramToday {
    long offset_days = 0;
    std::string long_text;
};

// That of the run context in use (run_context.h).
ProgramToday& program_today();

}  // namespace velkor
