#include "shell/main_menu.h"

#include "shell/dispatch.h"
#include "ui/menu_bar.h"
#include "ui/screen.h"

namespace velkor {

void main_menu() {
    for (;;) {
        MenuState chosen = menu_bar(false);
        run_menu_item(chosen.menu, chosen.item);
        // Quit ends the process; when a test keeps it alive, the screen has
        // been stopped and the loop ends with it.
        if (!display_backend()) return;
    }
}

}  // namespace velkor
