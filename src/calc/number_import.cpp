#include "calc/number_import.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator_row.h"
#include "calc/expression_paste.h"
#include "platform/display.h"
#include "session/screen_session.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/reversed_colours.h"
#include "ui/screen.h"
#include "values/number_parse.h"

namespace velkor {

namespace {

constexpr int kClickSpread = 10;  // most columns between the press and the release
constexpr int kLongestNumber = 15;
constexpr std::string_view kNumberChars = "-1234567890$.";

// The number highlighted by a first click.
struct Highlight {
    bool shown = false;
    int row = 0;
    int first_col = 0;
    std::string text;
    std::vector<std::uint8_t> attrs;  // the cells' own colours

    bool covers(int r, int col) const {
        return shown && r == row && col >= first_col &&
               col < first_col + static_cast<int>(text.size());
    }
};

Highlight& highlight() { return screen_session().remembered<Highlight>(); }

bool in_number(char c) { return kNumberChars.find(c) != std::string_view::npos; }

// The run of number characters around a column, at most 15 long; empty when
// the column holds none or the run has no digit.
Highlight number_at(int row, int col) {
    Highlight found;
    const std::string line = read_screen_text(row, 1, kScreenCols);
    if (!in_number(line[static_cast<size_t>(col - 1)])) return found;
    int first = col;
    int last = col;
    while (first > 1 && in_number(line[static_cast<size_t>(first - 2)]) &&
           last - first + 1 < kLongestNumber)
        --first;
    while (last < kScreenCols && in_number(line[static_cast<size_t>(last)]) &&
           last - first + 1 < kLongestNumber)
        ++last;
    const std::string run =
        line.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
    if (!is_numeric_text(run) || run.find_first_of("0123456789") == std::string::npos) return found;
    found.shown = true;
    found.row = row;
    found.first_col = first;
    found.text = run;
    found.attrs = read_screen_attrs(row, first, static_cast<int>(run.size()));
    return found;
}

void draw_number(const Highlight& number, bool reversed) {
    for (size_t i = 0; i < number.text.size(); ++i) {
        const std::uint8_t attr = reversed ? reversed_colours(number.attrs[i]) : number.attrs[i];
        put_char(number.row, number.first_col + static_cast<int>(i), attr,
                 static_cast<std::uint8_t>(number.text[i]));
    }
}

bool on_result_label(int row, int col) {
    return row == kCalcRow && col >= kResultLabelColumn &&
           col < kResultLabelColumn + static_cast<int>(kResultLabel.size());
}

void take_click(int row, int col) {
    if (highlight().shown) {
        const bool on_number = highlight().covers(row, col);
        const std::string number = highlight().text;
        drop_import_highlight();
        if (on_number) paste_into_expression(number);
        return;
    }
    if (on_result_label(row, col)) {
        push_key(key::Enter, 0);
        return;
    }
    Highlight number = number_at(row, col);
    if (!number.shown) {
        beep();
        return;
    }
    draw_number(number, true);
    highlight() = number;
}

// Follows a press until its release: a press and release on the same row at
// most 10 columns apart are a click at the column between them.
bool follow_press(const GadgetHit& hit) {
    const int row = hit.from_top + 1;  // the button covers the screen from row 1, column 1
    const int col = hit.from_left + 1;
    MouseState mouse = mouse_state();
    while (mouse.buttons & kMouseLeft)
        mouse = mouse_state();
    if (mouse.row != row || std::abs(mouse.col - col) > kClickSpread) {
        beep();
    } else {
        take_click(row, (col + mouse.col) / 2);
    }
    return true;
}

}  // namespace

int add_import_button() {
    return add_gadget(1, kScreenRows, 1, kScreenCols,
                      kGadgetActive | kGadgetNoFrame | kGadgetImmediate, follow_press);
}

void drop_import_highlight() {
    if (!highlight().shown) return;
    draw_number(highlight(), false);
    highlight() = Highlight{};
}

}  // namespace velkor
