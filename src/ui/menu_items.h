#pragma once

#include <array>
#include <span>
#include <string_view>

namespace velkor {

// What a menu of the menu bar holds: every item with its text, its hot key
// in the pull-down, its Alt key on the bar, what it needs and the command it
// runs. A command that is not built yet has no function.

enum class Need { Nothing, Register, Write };

using Command = void (*)();

struct MenuItem {
    std::string_view text;
    char hot_key;
    char alt_key;  // the letter of its Alt key, 0 for none
    Need need;
    Command run;
};

struct Menu {
    std::string_view title;
    std::span<const MenuItem> items;
    // The changed records are saved after every item, whether it ran or not.
    bool save_after_item;
};

constexpr int kMenuCount = 6;
using MenuTable = std::array<Menu, kMenuCount>;

// The menu and item (1-based) of `menus` that Alt plus `letter` chooses;
// false when the letter chooses none.
bool find_alt_item(const MenuTable& menus, char letter, int& menu, int& item);

// The menu and item current on the bar.
struct MenuState {
    int menu = 2;
    int item = 1;
};

}  // namespace velkor
