#pragma once

namespace velkor {

// The names-and-addresses list screen on the open names file: browse,
// locate, insert, edit and delete entries until Esc or Quit.
void run_names_screen();

// The Lists menu command: opens the file, runs the list screen, closes it.
void names_command();

}  // namespace velkor
