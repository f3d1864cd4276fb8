#pragma once

namespace velkor {

// The Quit command: offers to keep preferences that were used but not
// saved, asks "Do you want to exit VELKOR?" when the preference asks for it,
// and ends the program through shutdown unless the user declines.
void quit_request();

}  // namespace velkor
