#pragma once

namespace velkor {

// Draws the stages of the register's long operations (validation, relocation,
// carry-over, recovery of a short file) on the screen as they happen.
// Installed once the screen is up; removed when it is stopped.
void install_progress_screens();
void remove_progress_screens();

}  // namespace velkor
