#pragma once

namespace velkor {

// True when a command may run: a register has been read and, when
// `need_write` is set, it is write-enabled. Otherwise the reason has been
// shown.
bool require_register(bool need_write);

// Runs item `item` of menu `menu` (both 1-based) as chosen on the bar: the
// screen is cleared, the register requirement tested, the command run, and
// the changed records saved after the items of a menu that asks for it.
void run_menu_item(int menu, int item);

}  // namespace velkor
