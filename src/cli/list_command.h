#pragma once

#include "cli/command_options.h"

namespace velkor {

// `velkor list [options] [DIR]`: the transaction search with the criteria
// of the options and its listing, as the screens print it to a file.
extern const char* const kListUsage;
int run_list_command(const CommandWords& words);

}  // namespace velkor
