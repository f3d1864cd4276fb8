#pragma once

#include "ui/menu_items.h"

namespace velkor {

// The menus the bar shows and the state it keeps of the current menu and
// item; the program's menu table installs them.
void set_menu_table(const MenuTable* menus, MenuState* state);

// Shows the menu bar with the current menu (menu_state) open and takes keys
// and clicks until an item is chosen; returns that menu and item, which stay
// current for the next use. With `restricted` no Alt shortcut works.
MenuState menu_bar(bool restricted);

}  // namespace velkor
