#pragma once

namespace velkor {

// The menu bar loop: shows the bar, runs the chosen item, shows the bar
// again. It ends only through Quit.
void main_menu();

}  // namespace velkor
