/*
 * Adds, removes and changes gadgets in the shared table and keeps the drawn buttons in step with
 * it. add_button works out size, place and hot key, lets add_gadget fill the slot, then stores the
 * label and draws. Functions that change a gadget set its fields first and redraw afterwards,
 * since the drawing code reads the colours and frame style from them. The table's highest number
 * bounds the searches, so adding and freeing must keep it right.
 */
#include "ui/gadgets.h"

#include <cctype>
#include <string>

#include "ui/colours.h"
#include "ui/gadget_table.h"
#include "ui/hot_key.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace velkor {

namespace {

// When several kinds are set, push button wins over repeat, and repeat over immediate. Without any
// of them the gadget acts on release.
int kind_of(int flags) {
    if (flags & kGadgetPushButton) return kGadgetPushButton;
    if (flags & kGadgetRepeat) return kGadgetRepeat;
    if (flags & kGadgetImmediate) return kGadgetImmediate;
    return kGadgetClick;
}

// The hot keys of the active gadgets.
std::string taken_hot_keys() {
    std::string taken;
    const GadgetTable& table = gadget_table();
    for (int n = 1; n <= table.highest; ++n) {
        const Gadget& g = table.slots[static_cast<size_t>(n)];
        // Keys of inactive gadgets are left out, so a new button may use the same letter as a
        // silenced one.
        if (g.in_use && g.active && g.hot_key != ' ') taken += g.hot_key;
    }
    return taken;
}

int free_slot() {
    for (int n = 1; n <= kGadgetSlots; ++n)
        if (!gadget_table().slots[static_cast<size_t>(n)].in_use) return n;
    return 0;
}

void forget_slot(int n) {
    GadgetTable& table = gadget_table();
    table.slots[static_cast<size_t>(n)] = Gadget{};
    // Lowers the mark past empty slots at the end. With slots 1 and 3 in use, freeing 3 takes it
    // from 3 to 1.
    while (table.highest > 0 && !table.slots[static_cast<size_t>(table.highest)].in_use)
        --table.highest;
}

// Writes the cells of the rectangle out again as the shadow screen holds them.
void rewrite_from_shadow(const Gadget& g) {
    for (int row = g.first_row; row <= g.last_row; ++row) {
        const ScreenImage& shadow = shadow_screen();
        for (int column = g.first_column; column <= g.last_column; ++column) {
            const int at = ScreenImage::index(row, column);
            put_char(row, column, shadow.attrs[static_cast<size_t>(at)],
                     shadow.chars[static_cast<size_t>(at)]);
        }
    }
}

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Marks where the hot-key letter stands: at `index` of the label on the label
// row (-1, or outside the frame: nowhere).
void place_hot_key(Gadget& g, int index) {
    g.hot_row = 0;
    g.hot_column = 0;
    if (index < 0) return;
    const int column = label_column(g) + index;
    // Only columns strictly inside the frame count, so a letter of an overlong label is never
    // marked on or beyond the border.
    if (column > g.first_column && column < g.last_column) {
        g.hot_row = (g.first_row + g.last_row) / 2;
        g.hot_column = column;
    }
}

// Where the hot key stands in a new label: its capital letter, else the
// letter in either case; -1 when the label lacks it.
int hot_key_place(std::string_view label, char key) {
    // The key is upper case, so this finds a capital first. For key X, "Exit" has none, and the
    // loop below returns 1.
    const size_t capital = label.find(key);
    if (capital != std::string_view::npos) return static_cast<int>(capital);
    for (size_t i = 0; i < label.size(); ++i)
        if (upper(label[i]) == key) return static_cast<int>(i);
    return -1;
}

}  // namespace

int add_gadget(int row, int height, int column, int width, int flags, GadgetCallback callback) {
    const int n = free_slot();
    if (n == 0) return 0;
    GadgetTable& table = gadget_table();
    Gadget& g = table.slots[static_cast<size_t>(n)];
    // Clears the slot before filling it, so label, hot key and frame flag start from their
    // defaults.
    g = Gadget{};
    g.in_use = true;
    g.active = (flags & kGadgetActive) != 0;
    g.is_default = (flags & kGadgetDefault) != 0;
    g.pixels = (flags & kGadgetPixels) != 0;
    g.kind = kind_of(flags);
    g.first_row = row;
    g.last_row = row + height - 1;
    g.first_column = column;
    g.last_column = column + width - 1;
    g.callback = callback;
    g.window = window_count();
    if (n > table.highest) table.highest = n;
    return n;
}

int add_button(int row, int column, int flags, std::string_view label, int width,
               GadgetCallback callback) {
    if (width == 0) width = static_cast<int>(label.size()) + 4;
    // Centres the button: column -40 with width 8 gives 40 - 4 = 36, so it covers columns 36 to
    // 43.
    if (column < 0) column = -column - (width + 1) / 2;
    const bool framed = (flags & kGadgetNoFrame) == 0;
    if (framed) flags |= kGadgetPushButton;
    // The first-character flag takes that letter without checking whether it is taken. If two
    // active gadgets share a key, gadget_hot_key works the lower number.
    const int hot = (flags & kGadgetFirstCharHotKey) ? (label.empty() ? -1 : 0)
                                                     : hot_key_index(label, taken_hot_keys());
    // A framed label on row 10 gets rows 9 to 11, whose middle is row 10 again.
    const int n = framed ? add_gadget(row - 1, 3, column, width, flags, callback)
                         : add_gadget(row, 1, column, width, flags, callback);
    if (n == 0) return 0;
    Gadget& g = *gadget_in_use(n);
    g.framed = framed;
    g.label = label;
    g.hot_key = hot < 0 ? ' ' : upper(label[static_cast<size_t>(hot)]);
    // Needs the label stored already, because label_column measures it.
    place_hot_key(g, hot);
    if (framed) {
        g.label_attr = role_attr(role::Normal);
        draw_button(g);
    }
    return n;
}

int add_window_button(int window, int row, int column, int flags, std::string_view label, int width,
                      GadgetCallback callback) {
    int screen_row = row;
    // The minus sign only asks for centring. It is taken off while the position is converted and
    // put back for add_button.
    int screen_column = column < 0 ? -column : column;
    window_origin(window, screen_row, screen_column);
    return add_button(screen_row, column < 0 ? -screen_column : screen_column, flags, label, width,
                      callback);
}

void remove_gadget(int gadget, bool redraw) {
    if (gadget == -1) {
        for (int n = gadget_table().highest; n >= 1; --n)
            remove_gadget(n, redraw);
        return;
    }
    Gadget* g = gadget_in_use(gadget);
    if (!g) return;
    // The rectangle is still needed here, so the slot is freed only afterwards.
    if (redraw) rewrite_from_shadow(*g);
    forget_slot(gadget);
}

void activate_gadget(int gadget) {
    Gadget* g = gadget_in_use(gadget);
    if (!g) return;
    g->active = true;
    draw_hot_key_letter(*g);
}

void deactivate_gadget(int gadget) {
    if (gadget == -1) {
        for (int n = 1; n <= gadget_table().highest; ++n)
            deactivate_gadget(n);
        return;
    }
    Gadget* g = gadget_in_use(gadget);
    if (!g) return;
    g->active = false;
    // A deactivated gadget also stops being the default. Activating it again does not bring that
    // back; set_default_gadget must do it.
    if (g->is_default) {
        g->is_default = false;
        if (g->framed) draw_button_frame(*g);
    }
    draw_hot_key_letter(*g);
}

void set_default_gadget(int gadget) {
    GadgetTable& table = gadget_table();
    for (int n = 1; n <= table.highest; ++n) {
        Gadget& g = table.slots[static_cast<size_t>(n)];
        const bool wanted = g.in_use && n == gadget;
        // Skips gadgets whose state is already right, so only frames that change are redrawn. A
        // number of 0 matches none and clears the default.
        if (!g.in_use || g.is_default == wanted) continue;
        g.is_default = wanted;
        if (g.framed) draw_button_frame(g);
    }
}

void set_button_label(int gadget, std::string_view text) {
    Gadget* g = gadget_in_use(gadget);
    if (!g || !g->framed) return;
    g->label = text;
    // The hot key itself stays as it was. If the new label lacks the letter, the key still works
    // but is not highlighted.
    place_hot_key(*g, g->hot_key == ' ' ? -1 : hot_key_place(text, g->hot_key));
    draw_button(*g);
}

void show_pressed(int gadget, bool pressed) {
    Gadget* g = gadget_in_use(gadget);
    if (!g || !g->framed) return;
    const int row = (g->first_row + g->last_row) / 2;
    const std::uint8_t attr = pressed ? role_attr(role::Frame) : g->label_attr;
    redraw_rect(row, row, g->first_column + 1, g->last_column - 1, attr);
    // The label attribute was just laid over the whole row, so the hot-key colour has to be put
    // back.
    if (!pressed) draw_hot_key_letter(*g);
}

int gadget_at(int row, int column) {
    const GadgetTable& table = gadget_table();
    // Searches downwards so that the higher-numbered of two overlapping active gadgets gets the
    // click.
    for (int n = table.highest; n >= 1; --n) {
        const Gadget& g = table.slots[static_cast<size_t>(n)];
        if (g.in_use && g.active && gadget_contains(g, row, column)) return n;
    }
    return 0;
}

void redraw_buttons_in(int first_row, int last_row, int first_column, int last_column) {
    const GadgetTable& table = gadget_table();
    for (int n = 1; n <= table.highest; ++n) {
        const Gadget& g = table.slots[static_cast<size_t>(n)];
        if (!g.in_use || !g.framed) continue;
        // Skips buttons with no cell in common with the area; one that touches it at all is drawn
        // whole.
        if (g.last_row < first_row || g.first_row > last_row || g.last_column < first_column ||
            g.first_column > last_column)
            continue;
        draw_button(g);
    }
}

}  // namespace velkor
