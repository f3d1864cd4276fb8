#pragma once

#include "cli/command_options.h"

namespace velkor {

// `velkor report cash-flow|categories [options] [DIR]`: the printed
// cash-flow summary, or the category summary's tables, of the register.
extern const char* const kReportUsage;
int run_report_command(const CommandWords& words);

}  // namespace velkor
