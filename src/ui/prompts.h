#pragma once

#include <string_view>

namespace velkor {

// Clears row 24 and writes `text` (empty: "Strike SPACE BAR to continue")
// from column 1, followed by " . . ." and a blinking fill character.
void status_prompt(std::string_view text);
// The same on row 23, from column 2.
void status_prompt_above(std::string_view text);

struct PromptAnswer {
    int code = 0;  // a request code: 1 Tab, 2 Del, 4 Esc, 8 F1, 16 Ins, 0 any other key
    int ch = 0;    // the character typed, 0 for none
};

// Shows `prompt` on the status row and waits for a key. `permissions` are
// request bits (see ui/requests.h): Tab, Del, Esc and Ins end the wait only
// when permitted, F1 with the help bit; other bits only add requests to its
// F1 list.
PromptAnswer wait_key_prompt(std::string_view prompt, int permissions);

// "Strike SPACE BAR to continue", allowing Esc.
PromptAnswer press_space_to_continue();

// Shows an "Ok" button (the default) at a place relative to `window` (0: the
// screen; column -1: centred) and waits until it is chosen or the space bar
// is struck. Clicks anywhere else beep.
void wait_ok_button(int window, int row, int column);

}  // namespace velkor
