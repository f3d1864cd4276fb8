#pragma once

namespace velkor {

// The print jobs' console on the screens: the destination and printer
// questions, VELKOR.OUT found through the file prompts, and the screen as a
// destination. Installed once the screen is up; removing it first abandons a
// job still open.
void install_print_prompts();
void remove_print_prompts();

}  // namespace velkor
