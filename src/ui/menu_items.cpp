/*
 * Looks up an Alt letter, in either case, by scanning the menus in table order; the first match
 * wins, and without one `menu` and `item` stay unchanged.
 */
#include "ui/menu_items.h"

#include <cctype>

namespace velkor {

bool find_alt_item(const MenuTable& menus, char letter, int& menu, int& item) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (int m = 0; m < kMenuCount; ++m) {
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            // 0 marks an item without an Alt key, so a letter of 0 must not match.
            if (wanted == 0 || menus[m].items[i].alt_key != wanted) continue;
            menu = m + 1;
            item = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

}  // namespace velkor
