#pragma once

#include "ui/menu_items.h"

namespace velkor {

// The six menus of the menu bar with every item. The menu bar shows them and
// keeps its current menu and item in menu_state.
const MenuTable& main_menus();

// The menu and item (1-based) that Alt plus `letter` chooses; false when the
// letter chooses none.
bool find_alt_item(char letter, int& menu, int& item);

// The menu and item current on the bar, kept for the whole run.
MenuState& menu_state();

}  // namespace velkor
