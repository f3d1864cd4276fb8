/*
 * Runs a scrolling list of ledger entries on a ScrollBox, with typed search, clicks and pasting
 * through the owner's callback. Both ways of showing a list begin in open_pick_window, which
 * builds the grid, opens the window and sets up the box; pick_list then hands control to
 * scroll_run. The box's hooks get back to their PickList through box.owner, so the list must not
 * move while it is open. A click brings no box with it and goes to the last entry of open_lists.
 */
#include "ui/pick_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/screen.h"
#include "ui/scroll_box.h"
#include "ui/windows.h"
#include "values/money.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kNameWidth = 10;
constexpr int kPastedNameWidth = 20;
constexpr const char* kPasteHelp =
    "To paste an item highlight it and strike <Enter>. Use mouse, cursor keys or type name to "
    "highlight an item.";

PickList& list_of(ScrollBox& box) { return *static_cast<PickList*>(box.owner); }

std::vector<PickList*> open_lists;  // innermost last, for the mouse

int cell_width(const PickList& list) {
    // The frame's two sides are left out and the rest is split evenly: width 80 gives 78 / 3 = 26
    // for three columns. With four it gives 19, and two screen columns are left over at the right.
    return (list.width - 2) / std::max(1, static_cast<int>(list.grid.columns.size()));
}

bool has_entry(ScrollBox& box, int line, int column) {
    return pick_entry_at(list_of(box).grid, line, column) != nullptr;
}

void draw_pick_cell(ScrollBox& box, int line, int column, int row, int screen_column, int attr) {
    PickList& list = list_of(box);
    const PickEntry* entry = pick_entry_at(list.grid, line, column);
    std::string text =
        entry ? pick_cell_text(*entry, list.show_balances ? list.source : nullptr) : "";
    put_str(row, screen_column, attr, fit(text, cell_width(list)));
}

// The title and the search text on the top frame line.
void show_title(PickList& list) {
    // The frame line is redrawn first, or a search text that got shorter would leave its old end
    // on the screen.
    std::string line(list.width - 2, static_cast<char>(kWindowFrame.horizontal));
    put_str(list.top, list.left + 1, role_attr(role::Frame), line);
    window_title(list.window, 0, role_attr(role::Frame), list.title + list.search);
}

void show_headings(PickList& list) {
    int width = cell_width(list);
    std::string line;
    for (const std::string& heading : list.grid.headings)
        line += fit("    " + heading, width);
    put_str(list.top + 1, list.left + 1, role_attr(role::Frame), fit(line, list.width - 2));
}

bool has_headings(const PickList& list) {
    return std::any_of(list.grid.headings.begin(), list.grid.headings.end(),
                       [](const std::string& heading) { return !heading.empty(); });
}

void paste_current(PickList& list) {
    const PickEntry* entry = pick_entry_at(list.grid, list.box.line, list.box.column);
    if (!list.paste || !entry) return beep();
    std::string name = trim(entry->name).substr(0, kPastedNameWidth);
    // A false answer from the callback ends the list with result 0, which pick_list tells apart
    // from the 1 that Esc sets.
    if (!list.paste(list, name, entry->number)) {
        list.box.result = 0;
        *list.box.done = true;
    }
}

// The search text takes the letter case of the name it found when both
// start with the same letter; typed characters beyond the name stay.
void adopt_case(PickList& list, const PickEntry& entry) {
    // Skips the leading blank. The search text must not be empty here, which type_character
    // ensures by adding the blank before it searches.
    std::string typed = list.search.substr(1);
    if (typed.empty() || entry.name.empty() ||
        std::toupper(static_cast<unsigned char>(typed[0])) !=
            std::toupper(static_cast<unsigned char>(entry.name[0]))) {
        return;
    }
    // With the name "Cash", typed "cas" becomes "Cas" and "cashx" becomes "Cashx". An entry found
    // by its number keeps the typed digits unless its name starts with the same one.
    std::size_t n = std::min(typed.size(), trim_right(entry.name).size());
    list.search = " " + entry.name.substr(0, n) + typed.substr(n);
}

void search_for(PickList& list) {
    if (key_available()) return;  // more typing follows; search once it stops
    int row = 0;
    int column = 0;
    PickTypeAhead finder = list.type_ahead ? list.type_ahead : pick_match_name;
    // When nothing is found the highlight stays where it was and the typed text is kept, so
    // Backspace can correct it.
    if (!finder(list, trim(list.search), row, column)) return beep();
    scroll_set_current(list.box, row, column);
    if (const PickEntry* entry = pick_entry_at(list.grid, row, column)) adopt_case(list, *entry);
}

void type_character(PickList& list, char ch) {
    // The size counts the leading blank, so ten typed characters fit and the eleventh beeps.
    if (static_cast<int>(list.search.size()) > kNameWidth) return beep();
    if (list.search.empty()) list.search = " ";
    list.search += ch;
    search_for(list);
    show_title(list);
}

// A separator pastes the highlighted entry followed by itself, and the
// search starts afresh for the next name.
void paste_with_separator(PickList& list, char separator) {
    // Set only around the paste, so that the callback sees 0 again for a later Enter or click.
    list.separator = separator;
    paste_current(list);
    list.separator = 0;
    list.search.clear();
    show_title(list);
}

void on_character(ScrollBox& box, int key_class, char ch) {
    PickList& list = list_of(box);
    if (key_class == key::Enter) return paste_current(list);
    // Separators are tested before the search gets the character, so in a list that pastes they
    // can never be part of a search text.
    if (list.paste && ch != 0 && list.paste_separators.find(ch) != std::string_view::npos)
        return paste_with_separator(list, ch);
    if (key_class == key::Esc) {
        box.result = 1;
        *box.done = true;
        return;
    }
    type_character(list, ch);
}

void show_pick_help(const PickList& list) {
    if (list.paste) {
        option_notice(kPasteHelp, "Q-quit paste");
    } else {
        option_notice({}, "Q-close list window");
    }
}

bool on_key(ScrollBox& box, int key_class) {
    PickList& list = list_of(box);
    switch (key_class) {
        case key::Backspace:
            if (!list.search.empty()) list.search.pop_back();
            // When the last typed character is gone the lone blank goes too, which brings back the
            // empty state that type_character starts from.
            if (list.search == " ") list.search.clear();
            show_title(list);
            return false;
        case key::Help:
            show_pick_help(list);
            return false;
        case key::PgUp:
        case key::PgDn:
        case key::Home:
        case key::End:
            scroll_move(box, key_class);
            return false;
        case key::Button:
            return false;  // a click was handled by the grid's gadget
    }
    return true;
}

bool on_click(const GadgetHit& hit) {
    if (open_lists.empty() || hit.event != kGadgetMouseEvent) return false;
    PickList& list = *open_lists.back();
    ScrollBox& box = list.box;
    int line = box.first + hit.from_top;
    // The limit puts a click in the leftover space at the right into the last column: with four
    // cells of 19, offset 77 would otherwise give column 5.
    int column =
        std::min(static_cast<int>(list.grid.columns.size()), hit.from_left / cell_width(list) + 1);
    if (!pick_entry_at(list.grid, line, column)) return false;
    // The first click on an entry only highlights it; a click on the highlighted entry pastes it.
    if (line == box.line && column == box.column) {
        paste_current(list);
    } else {
        scroll_set_current(box, line, column);
    }
    return true;
}

void set_up_box(PickList& list) {
    ScrollBox& box = list.box;
    // Starts from a fresh box, so nothing from an earlier opening of the same list remains.
    box = ScrollBox{};
    int heading_rows = has_headings(list) ? 1 : 0;
    // A heading row pushes the entries down by one; open_pick_window makes the window one row
    // taller to match.
    box.top = list.top + heading_rows;
    box.left = list.left;
    box.width = list.width - 2;
    box.visible = list.rows;
    // At least one line even for an empty grid, so that the fallback place 1, 1 is still within
    // the box.
    box.lines = std::max(1, list.grid.rows);
    box.columns = static_cast<int>(list.grid.columns.size());
    for (int column = 1; column <= scroll_column_count(box); ++column) {
        // With cells of 26 the columns start at 1, 27 and 53.
        box.column_at[column] = 1 + (column - 1) * cell_width(list);
    }
    box.mode = ScrollMode::Cell;
    box.permissions = kPermitAllPages;
    box.active = true;
    box.framed = false;
    box.draw_cell = draw_pick_cell;
    box.selectable = has_entry;
    box.char_hook = on_character;
    box.key_hook = on_key;
    box.owner = &list;
}

}  // namespace

std::string pick_cell_text(const PickEntry& entry, const PickSource* balances) {
    char number[16];
    // Both forms take four characters for numbers up to 999, so the names line up: 7 becomes two
    // blanks, "7" and a blank.
    if (entry.number > 0) {
        std::snprintf(number, sizeof number, "%3d ", entry.number);
    } else {
        std::snprintf(number, sizeof number, "    ");
    }
    std::string text = number + entry.name;
    if (balances && entry.table == PickKind::Accounts) {
        // A sum outside the range of Money is held at its limit, because the cast below could not
        // keep its value.
        MoneySum balance =
            std::clamp<MoneySum>(balances->balance(entry.index), std::numeric_limits<Money>::min(),
                                 std::numeric_limits<Money>::max());
        text += " " + money_text(static_cast<Money>(balance), "$######.##");
    }
    return text;
}

bool pick_match_name(PickList& list, std::string_view text, int& row, int& column) {
    const ScrollBox& box = list.box;
    // Only rows in view are matched by name: with first at 5 and 7 visible, rows 5 to 11. An entry
    // further away is reached through the source's lookup.
    if (list.kind != PickKind::Accounts &&
        find_pick_entry(list.grid, text, box.first, box.first + box.visible - 1, row, column)) {
        return true;
    }
    return look_up_pick_entry(*list.source, list.grid, text, row, column);
}

namespace {

// Opens the list's window and draws the entries from the remembered place;
// false when no window could be opened.
bool open_pick_window(PickList& list) {
    list.grid = build_pick_grid(*list.source, list.kind, list.columns);
    list.search.clear();
    int heading_rows = has_headings(list) ? 1 : 0;
    list.window =
        open_window(list.top + 1, list.rows + heading_rows, list.left + 1, list.width - 2, true);
    if (list.window == 0) return false;
    set_up_box(list);
    ScrollBox& box = list.box;
    if (heading_rows) show_headings(list);
    box.first = 1;
    box.line = 1;
    box.column = 1;
    scroll_to(box, list.first_row);
    // The grid has just been rebuilt from the source, so the remembered place may no longer hold
    // an entry.
    if (!pick_entry_at(list.grid, list.row, list.column)) list.row = list.column = 1;
    box.line = list.row;
    box.column = list.column;
    scroll_draw(box);
    return true;
}

}  // namespace

int show_pick_list(PickList& list) {
    if (!open_pick_window(list)) return 0;
    // The box was drawn as active when the window opened; drawing it again as inactive takes the
    // highlight away.
    list.box.active = false;
    scroll_draw(list.box);
    show_title(list);
    const int window = list.window;
    // The window now belongs to the caller. Clearing the field comes after show_title, which still
    // needs it, and leaves the list free to be opened again.
    list.window = 0;
    return window;
}

bool pick_list(PickList& list) {
    // A window that cannot be opened counts as closed with Esc, so the caller does not take it for
    // a paste.
    if (!open_pick_window(list)) return true;
    ScrollBox& box = list.box;
    scroll_set_current(box, list.row, list.column);

    // Must come before the gadget is added, as on_click works on the last list here; the matching
    // pop follows the gadget's removal.
    open_lists.push_back(&list);
    int mouse_area = add_gadget(box.top + 1, box.visible, box.left + 1, box.width,
                                kGadgetActive | kGadgetNoFrame, on_click);
    show_title(list);
    bool done = false;
    bool escaped = scroll_run(box, done) == 1;

    // Keeps the place for the next opening, whichever way the list was closed.
    list.row = box.line;
    list.column = box.column;
    list.first_row = box.first;
    if (mouse_area) remove_gadget(mouse_area, false);
    open_lists.pop_back();
    close_window(list.window, true);
    list.window = 0;
    return escaped;
}

}  // namespace velkor
