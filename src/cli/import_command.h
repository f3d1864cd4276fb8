#pragma once

#include "cli/command_options.h"

namespace velkor {

extern const char* const kImportUsage;

// velkor import: the new lines of bank and card statements filed into the
// register, in one change.
int run_import_command(const CommandWords& words);

}  // namespace velkor
