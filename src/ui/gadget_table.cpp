/*
 * Holds the one gadget table and paints framed buttons from its entries. A full drawing goes
 * frame, label, hot-key letter, and the letter must come last because it is read back from the
 * screen. Frame and letter can also be redrawn alone when only the default or active state
 * changes.
 */
#include "ui/gadget_table.h"

#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"

namespace velkor {

namespace {

// The size of a character cell in graphics pixels.
constexpr int kCellWidthPixels = 8;
constexpr int kCellHeightPixels = 14;

// A button's frame: single lines, double for the default button.
constexpr int kButtonFrame = 1;
constexpr int kDefaultButtonFrame = 2;

// A button under a window opened after it is not drawn: the window's
// contents stand there.
bool covered(const Gadget& g) {
    return covered_by_later_window(g.window, g.first_row, g.last_row, g.first_column,
                                   g.last_column);
}

}  // namespace

// For columns 10 to 17 and the label "Save", the width is 8 and the label starts at 10 + (8 - 4) /
// 2 = 12.
int label_column(const Gadget& g) {
    const int width = g.last_column - g.first_column + 1;
    return g.first_column + (width - static_cast<int>(g.label.size())) / 2;
}

GadgetTable& gadget_table() {
    static GadgetTable table;
    return table;
}

// The pointer leads into the table itself. Freeing a gadget blanks its slot in place, so look the
// number up again after running a callback.
Gadget* gadget_in_use(int number) {
    if (number < 1 || number > kGadgetSlots) return nullptr;
    Gadget& g = gadget_table().slots[static_cast<size_t>(number)];
    return g.in_use ? &g : nullptr;
}

bool gadget_contains(const Gadget& g, int row, int column) {
    if (g.pixels) {
        // The pixel at the top left of the character cell.
        row = (row - 1) * kCellHeightPixels;
        // Row 2, column 3 becomes pixel row 14, column 16, to be compared with a rectangle held in
        // pixels.
        column = (column - 1) * kCellWidthPixels;
    }
    return row >= g.first_row && row <= g.last_row && column >= g.first_column &&
           column <= g.last_column;
}

void draw_button_frame(const Gadget& g) {
    if (covered(g)) return;
    const BoxChars& f = kBoxStyles[g.is_default ? kDefaultButtonFrame : kButtonFrame];
    const std::uint8_t attr = role_attr(g.is_default ? role::Highlight : role::Normal);
    const int inner = g.last_column - g.first_column - 1;
    // A negative count would turn into a huge size_t, hence the floor of 0.
    const std::string line(static_cast<size_t>(inner > 0 ? inner : 0),
                           static_cast<char>(f.horizontal));
    put_str(g.first_row, g.first_column, attr,
            static_cast<char>(f.top_left) + line + static_cast<char>(f.top_right));
    for (int row = g.first_row + 1; row < g.last_row; ++row) {
        put_char(row, g.first_column, attr, f.vertical);
        put_char(row, g.last_column, attr, f.vertical);
    }
    put_str(g.last_row, g.first_column, attr,
            static_cast<char>(f.bottom_left) + line + static_cast<char>(f.bottom_right));
}

void draw_hot_key_letter(const Gadget& g) {
    if (!g.framed || g.hot_row == 0 || covered(g)) return;
    const std::string letter = read_screen_text(g.hot_row, g.hot_column, 1);
    put_str(g.hot_row, g.hot_column, role_attr(g.active ? role::HotKey : role::Normal), letter);
}

void draw_button(const Gadget& g) {
    if (covered(g)) return;
    draw_button_frame(g);
    const int row = (g.first_row + g.last_row) / 2;
    const int inner = g.last_column - g.first_column - 1;
    // With columns 10 to 17 and "Save", the indent is 12 - 10 - 1 = 1 within 6 inner cells.
    const int indent = label_column(g) - g.first_column - 1;
    put_str(row, g.first_column + 1, g.label_attr, fit(spaces(indent) + g.label, inner));
    draw_hot_key_letter(g);
}

}  // namespace velkor
