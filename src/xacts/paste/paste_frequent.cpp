/*
 * Lists the ledger's payee entries two to a row in the paste area, either left up for viewing or
 * run as a key loop that answers the chosen entry number. Each opening sorts the entries into
 * `order`; cell texts, type-ahead and Enter then convert between grid places and that vector, so
 * both must stay in step while the list is up. The hooks edit the shared search text, which the
 * window title echoes.
 */
#include <string>
#include <vector>

#include "register/ledger.h"
#include "transactions/paste_payees.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"
#include "xacts/paste/paste_state.h"
#include "xacts/paste/paste_view.h"

namespace velkor {

namespace {

constexpr int kItemWidth = 34;
constexpr const char* kTitle = " Frequent Payees ";

std::vector<int> order;  // entry numbers in sort order, while the list is shown
std::string search;      // the characters typed in the list

// Entry n of the sort order stands in row n / 2 + 1, column n mod 2 + 1.
int place_of(int line, int column) { return (line - 1) * 2 + column - 1; }

std::string item_text(int line, int column) {
    const int n = place_of(line, column);
    if (n < 0 || n >= static_cast<int>(order.size())) return {};
    return payee_item_text(ledger().payees->entries[order[n]]);
}

void show_search() {
    const PasteState& s = paste_state();
    if (s.view.window == 0) return;
    window_title(s.view.window, 0, role_attr(role::Frame),
                 search.empty() ? std::string(kTitle) : std::string(kTitle) + search + " ");
}

void type_ahead(ScrollBox& box, char ch) {
    if (search.size() >= 20) return beep();
    // The character is kept only if the longer text still matches a payee; otherwise search, title
    // and highlight stay as they were.
    std::string text = search + ch;
    const int n = best_payee_match(*ledger().payees, order, text);
    if (n < 0) return beep();
    search = text;
    scroll_set_current(box, n / 2 + 1, n % 2 + 1);
    show_search();
}

void on_character(ScrollBox& box, int key_class, char ch) {
    if (key_class == key::Enter) {
        const int n = place_of(box.line, box.column);
        if (n < 0 || n >= static_cast<int>(order.size())) return beep();
        // The result is the entry number, not the place in the sort order.
        box.result = order[n];
        *box.done = true;
    } else if (key_class == key::Esc) {
        box.result = -1;
        *box.done = true;
    } else {
        type_ahead(box, ch);
    }
}

bool on_key(ScrollBox& box, int key_class) {
    if (key_class == key::Backspace) {
        if (!search.empty()) search.pop_back();
        show_search();
        return false;
    }
    if (key_class == key::PgUp || key_class == key::PgDn || key_class == key::Home ||
        key_class == key::End) {
        scroll_move(box, key_class);
        return false;
    }
    return true;
}

void open_view(int start) {
    PasteState& s = paste_state();
    order = sort_frequent_payees(*ledger().payees);
    PasteViewLayout view;
    view.title = kTitle;
    view.left = 4;
    view.width = 71;
    view.lines = (static_cast<int>(order.size()) + 1) / 2;
    view.columns = 2;
    view.cell_width = kItemWidth;
    view.text = item_text;
    int row = s.frequent_row;
    int column = s.frequent_column;
    int first = s.frequent_first;
    // A start of 5 becomes row 3, column 2, with row 3 scrolled to the top.
    if (start >= 0) {
        row = start / 2 + 1;
        column = start % 2 + 1;
        first = row;
    }
    open_paste_view(view, first, row, column);
    s.open = PasteListKind::FrequentPayees;
}

}  // namespace

void show_frequent_payees() {
    search.clear();
    open_view(-1);
}

int run_frequent_payees(int start, std::string_view typed) {
    PasteState& s = paste_state();
    search = std::string(typed);
    open_view(start);
    if (s.view.window == 0) return -1;
    s.paste_mode = true;
    update_paste_buttons();
    show_search();
    ScrollBox& box = paste_view_box();
    // The hooks go in after open_view, because opening resets the whole box and would drop them.
    box.char_hook = on_character;
    box.key_hook = on_key;
    bool done = false;
    const int chosen = scroll_run(box, done);
    s.paste_mode = false;
    close_paste_view();
    return chosen;
}

}  // namespace velkor
