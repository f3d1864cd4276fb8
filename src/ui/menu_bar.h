#pragma once

#include "shell/menu_table.h"

namespace velkor {

// Shows the menu bar with the current menu (menu_state) open and takes keys
// and clicks until an item is chosen; returns that menu and item, which stay
// current for the next use. With `restricted` no Alt shortcut works.
MenuState menu_bar(bool restricted);

}  // namespace velkor
