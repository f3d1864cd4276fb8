/*
 * Runs the menu bar as a loop that opens the current menu's pull-down and hands each key to
 * take_key until an item is chosen. Mouse clicks take a detour: the gadget callbacks only note the
 * click in the running Bar, found through open_bar, and take_click acts on it when a Button key
 * without a letter arrives. The current menu and item live in the installed MenuState, not in Bar,
 * so they outlast the call. set_menu_table must therefore install both pointers before menu_bar
 * runs.
 */
#include "ui/menu_bar.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "ui/calculator_hook.h"
#include "ui/choice_keys.h"
#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/reversed_colours.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"

namespace velkor {

namespace {

// Where each menu stands on the bar; the titles and items are the shell's.
struct MenuPlace {
    int title_column;
    int width;  // of the pull-down
};

constexpr std::array<MenuPlace, kMenuCount> kPlaces{{
    {4, 22},
    {14, 30},
    {32, 29},
    {44, 21},
    {58, 24},
    {69, 27},
}};

constexpr int kTitleRow = 3;
constexpr int kNumberRow = 2;
constexpr int kFirstItemRow = 5;

// What a click asked for; read when get_key reports that a gadget acted.
enum class Click { None, Menu, Item, Choose };

// State of one menu_bar call. A 0 in shown_menu, window or items_gadget means that nothing of that
// kind is open.
struct Bar {
    bool restricted = false;
    int shown_menu = 0;
    int window = 0;
    int items_gadget = 0;
    std::vector<std::string> items;
    ChoiceKeys keys;
    Click click = Click::None;
    int clicked = 0;
    bool chosen = false;
};

// The gadget callbacks get no Bar of their own, so they reach the running one here; null while no
// bar runs.
Bar* open_bar = nullptr;

// Neither object is owned: the caller of set_menu_table must keep both alive while the bar is
// used.
const MenuTable* installed_menus = nullptr;
MenuState* installed_state = nullptr;

const MenuTable& shown_menus() { return *installed_menus; }
MenuState& bar_state() { return *installed_state; }

const MenuPlace& place_of(int menu) { return kPlaces[menu - 1]; }

std::string_view title_of(int menu) { return shown_menus()[menu - 1].title; }

std::vector<std::string> item_texts(int menu) {
    std::vector<std::string> texts;
    for (const MenuItem& item : shown_menus()[menu - 1].items)
        texts.emplace_back(item.text);
    return texts;
}

// The pull-down starts one column right of its title unless it would run off the screen: with 80
// columns, menu 6 gets min(70, 53) = 53.
int pulldown_left(int menu) {
    const MenuPlace& place = place_of(menu);
    return std::min(place.title_column + 1, kScreenCols - place.width);
}

void draw_bar_frame() {
    int attr = role_attr(role::Frame);
    std::string line(kScreenCols - 2, '\xCD');
    put_str(1, 1, attr, '\xD5' + line + '\xB8');
    for (int row = 2; row <= 3; ++row) {
        put_str(row, 1, attr, '\xB3' + spaces(kScreenCols - 2) + '\xB3');
    }
    put_str(4, 1, attr, '\xD4' + line + '\xBE');
    for (int menu = 1; menu <= kMenuCount; ++menu) {
        const MenuPlace& place = place_of(menu);
        int length = static_cast<int>(title_of(menu).size());
        // Centres the digit over the title: 7 letters from column 14 put it at 14 + 3 = 17.
        put_char(kNumberRow, place.title_column + (length - 1) / 2, attr,
                 static_cast<std::uint8_t>('0' + menu));
        put_str(kTitleRow, place.title_column, attr, title_of(menu));
    }
}

// Draws one item, reversed when it is the current one, then its hot key on top in its own colour.
// Item is 1-based and must exist in bar.items; a hot key place below 0 or beyond the pull-down's
// width is not marked.
void draw_item(Bar& bar, int item) {
    const MenuPlace& place = place_of(bar.shown_menu);
    int row = kFirstItemRow + item - 1;
    int column = pulldown_left(bar.shown_menu);
    int attr = role_attr(role::Field);
    if (item == bar_state().item) attr = reversed_colours(attr);
    std::string text = fit(bar.items[item - 1], place.width);
    put_str(row, column, attr, text);
    int hot = bar.keys.places[item - 1];
    if (hot >= 0 && hot < place.width) {
        put_char(row, column + hot, role_attr(role::CurrentField), text[hot]);
    }
}

// A click on the current item chooses it; a click on another only makes that one current.
bool on_item_click(const GadgetHit& hit) {
    if (!open_bar || hit.event != kGadgetMouseEvent) return false;
    open_bar->clicked = hit.from_top + 1;
    open_bar->click = open_bar->clicked == bar_state().item ? Click::Choose : Click::Item;
    return true;
}

bool on_title_click(const GadgetHit& hit) {
    if (!open_bar || hit.event != kGadgetMouseEvent) return false;
    // The bar's gadget begins at screen column 2, so from_left 0 means column 2.
    int column = 2 + hit.from_left;
    int menu = 0;
    for (int m = 1; m <= kMenuCount; ++m) {
        // The last title starting no more than two columns right of the click wins, so a title
        // also answers just left of itself: column 12 gives menu 2 (title at 14), column 11 still
        // menu 1.
        if (place_of(m).title_column <= column + 2) menu = m;
    }
    if (menu == 0) return false;
    open_bar->clicked = menu;
    open_bar->click = Click::Menu;
    return true;
}

// Each handle is zeroed once released, so a second call does nothing. The title goes back to the
// frame colour that open_pulldown replaced.
void close_pulldown(Bar& bar) {
    if (bar.items_gadget) remove_gadget(bar.items_gadget, false);
    bar.items_gadget = 0;
    if (bar.window) close_window(bar.window, true);
    bar.window = 0;
    if (bar.shown_menu) {
        put_str(kTitleRow, place_of(bar.shown_menu).title_column, role_attr(role::Frame),
                title_of(bar.shown_menu));
    }
    bar.shown_menu = 0;
}

void open_pulldown(Bar& bar) {
    MenuState& state = bar_state();
    // Must come before shown_menu and the handles are overwritten, or the old window and gadget
    // could no longer be released.
    close_pulldown(bar);
    bar.shown_menu = state.menu;
    bar.items = item_texts(state.menu);
    bar.keys = choose_choice_keys(bar.items);
    int count = static_cast<int>(bar.items.size());
    // An item kept from an earlier use may exceed this menu's count. The inner max keeps the upper
    // bound at 1 or more for an empty menu, as clamp needs ordered bounds.
    state.item = std::clamp(state.item, 1, std::max(1, count));
    const MenuPlace& place = place_of(state.menu);
    put_str(kTitleRow, place.title_column, role_attr(role::Normal), title_of(state.menu));
    int left = pulldown_left(state.menu);
    bar.window = open_window(kFirstItemRow, count, left, place.width, false);
    // Without a window the menu still counts as current; the Down key tries to open it again.
    if (bar.window == 0) return;
    for (int item = 1; item <= count; ++item)
        draw_item(bar, item);
    bar.items_gadget = add_gadget(kFirstItemRow, count, left, place.width,
                                  kGadgetActive | kGadgetNoFrame, on_item_click);
}

// The state changes before either line is drawn, because draw_item compares with it to decide
// which one is reversed.
void set_item(Bar& bar, int item) {
    int old = bar_state().item;
    bar_state().item = item;
    if (bar.window == 0) return;
    draw_item(bar, old);
    draw_item(bar, item);
}

void set_menu(Bar& bar, int menu, int item) {
    bar_state().menu = menu;
    bar_state().item = item;
    open_pulldown(bar);
}

// Wraps a 1-based value around: with count 6, 0 becomes 5 % 6 + 1 = 6 and 7 becomes 12 % 6 + 1 =
// 1. Count must not be 0.
int wrap(int value, int count) { return (value - 1 + count) % count + 1; }

// Only records the choice; the loop in menu_bar ends when it next tests `chosen`.
void choose(Bar& bar, int menu, int item) {
    bar_state() = MenuState{menu, item};
    bar.chosen = true;
}

void take_character(Bar& bar, char ch) {
    // Digits 1 to 9 select menus before hot keys are looked up, so an item cannot be reached by
    // such a digit; those above kMenuCount beep.
    if (ch >= '1' && ch <= '9') {
        if (ch - '0' > kMenuCount) return beep();
        return set_menu(bar, ch - '0', 1);
    }
    char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A key's position in bar.keys.keys is the item's index from 0. Typing kNoHotKey itself must
    // choose nothing, so it skips the search.
    std::size_t item = key == kNoHotKey ? std::string::npos : bar.keys.keys.find(key);
    if (item == std::string::npos) return beep();
    choose(bar, bar_state().menu, static_cast<int>(item) + 1);
}

void take_shortcut(Bar& bar, char letter) {
    int menu = 0;
    int item = 0;
    if (bar.restricted || !find_alt_item(shown_menus(), letter, menu, item)) return beep();
    choose(bar, menu, item);
}

void take_click(Bar& bar) {
    Click click = bar.click;
    // Cleared before acting, so a later Button key without a new click does not repeat this one.
    bar.click = Click::None;
    switch (click) {
        case Click::Menu:
            return set_menu(bar, bar.clicked, 1);
        case Click::Item:
            return set_item(bar, bar.clicked);
        case Click::Choose:
            return choose(bar, bar_state().menu, bar_state().item);
        case Click::None:
            return;
    }
}

void take_key(Bar& bar, const Key& key) {
    MenuState& state = bar_state();
    int count = static_cast<int>(bar.items.size());
    // The last item of menu 1, which Esc makes for whatever menu is open.
    int last_item = static_cast<int>(shown_menus()[0].items.size());
    switch (key.key_class) {
        case key::Char:
            return take_character(bar, static_cast<char>(key.ch));
        // A Button key with a character is an Alt shortcut; without one it reports a click that a
        // callback noted.
        case key::Button:
            if (key.ch) return take_shortcut(bar, static_cast<char>(key.ch));
            return take_click(bar);
        case key::Left:
            return set_menu(bar, wrap(state.menu - 1, kMenuCount), 1);
        case key::Right:
            return set_menu(bar, wrap(state.menu + 1, kMenuCount), 1);
        case key::Home:
            return set_menu(bar, 1, 1);
        case key::End:
            return set_menu(bar, kMenuCount, 1);
        case key::Up:
            // An empty menu is skipped, since wrap would divide by zero.
            if (count > 0) set_item(bar, wrap(state.item - 1, count));
            return;
        case key::Down:
            if (bar.window == 0) return open_pulldown(bar);
            if (count > 0) set_item(bar, wrap(state.item + 1, count));
            return;
        case key::Enter:
            return choose(bar, state.menu, state.item);
        case key::Help:
            return set_menu(bar, 1, 1);
        case key::Esc:
            // The first Esc moves to the last item of menu 1; pressed again there, it chooses that
            // item.
            if (state.menu == 1 && state.item == last_item) return choose(bar, 1, last_item);
            return set_menu(bar, 1, last_item);
        case key::F2:
            run_calculator();
            return;
    }
    beep();
}

}  // namespace

void set_menu_table(const MenuTable* menus, MenuState* state) {
    installed_menus = menus;
    installed_state = state;
}

MenuState menu_bar(bool restricted) {
    Bar bar;
    bar.restricted = restricted;
    // Restored at the end, since `bar` is a local and the callbacks must not reach it after the
    // return.
    Bar* outer = open_bar;
    open_bar = &bar;
    clear_screen();
    draw_bar_frame();
    int bar_gadget = add_gadget(kNumberRow, 2, 2, kScreenCols - 2, kGadgetActive | kGadgetNoFrame,
                                on_title_click);
    // With buttons listening, left clicks go to the gadgets instead of arriving as Enter.
    int mouse_was = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    open_pulldown(bar);
    while (!bar.chosen)
        take_key(bar, get_key(true));
    close_pulldown(bar);
    if (bar_gadget) remove_gadget(bar_gadget, false);
    set_mouse_mode(mouse_was);
    open_bar = outer;
    return bar_state();
}

}  // namespace velkor
