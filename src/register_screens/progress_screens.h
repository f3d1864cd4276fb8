#pragma once

#include "register/progress.h"

namespace velkor {

// Draws the stages of the register's long operations (validation, relocation,
// carry-over, recovery of a short file) on the screen as they happen.
RegisterProgress& progress_screens();

}  // namespace velkor
