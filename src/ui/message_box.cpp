/*
 * Shows a pop-up box and keeps reading keys until one of its buttons is chosen. Boxes can nest:
 * each call takes a level of a fixed stack and saves the gadget list, then lays out text and
 * buttons, runs the key loop and undoes these steps before returning. The choice reaches
 * BoxLevel::chosen either through choose_button, when a gadget acts, or through answer_key, for
 * keys that no button took. A box without buttons skips the loop, closes at once and returns
 * kBoxNotShown.
 */
#include "ui/message_box.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "ui/calculator_hook.h"
#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/message_text.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace velkor {

namespace {

constexpr int kMinBoxWidth = 35;
constexpr int kMaxBoxButtons = 8;
constexpr int kBoxLevels = kGadgetListLevels;

struct BoxButton {
    // A view into the caller's label, so it is valid only while message_box runs.
    std::string_view shown;  // the label without its marker
    char marker = 0;         // 'D', 'E', 'B' or 0
    int width = 0;
    int gadget = 0;
};

// One open box: its window, its buttons and the index chosen so far.
struct BoxLevel {
    int window = 0;
    std::array<BoxButton, kMaxBoxButtons> buttons{};
    int count = 0;
    int chosen = kBoxNotShown;
};

struct BoxStack {
    // A fixed array, so the BoxLevel reference held by an outer message_box stays valid while
    // another box opens above it.
    std::array<BoxLevel, kBoxLevels> levels{};
    int depth = 0;
};

BoxStack& boxes() {
    static BoxStack stack;
    return stack;
}

// A box button's callback: records which button of the topmost box acted.
bool choose_button(const GadgetHit& hit) {
    BoxStack& stack = boxes();
    if (stack.depth == 0) return false;
    BoxLevel& box = stack.levels[static_cast<size_t>(stack.depth - 1)];
    for (int i = 0; i < box.count; ++i) {
        if (box.buttons[static_cast<size_t>(i)].gadget == hit.gadget) {
            box.chosen = i;
            return true;
        }
    }
    return false;
}

// Fills box.buttons and returns the sum of their widths, each label plus 4. "%DOk" gives marker
// 'D', text "Ok" and width 6; a lone "%" is too short for a marker and is shown as it is. Labels
// beyond kMaxBoxButtons are ignored.
int parse_buttons(const std::vector<std::string_view>& labels, BoxLevel& box) {
    int sum = 0;
    box.count = 0;
    for (std::string_view label : labels) {
        if (label.empty() || box.count == kMaxBoxButtons) break;
        BoxButton& b = box.buttons[static_cast<size_t>(box.count++)];
        b = BoxButton{};
        b.shown = label;
        if (label.size() >= 2 && label[0] == '%') {
            b.marker = label[1];
            b.shown = label.substr(2);
        }
        b.width = static_cast<int>(b.shown.size()) + 4;
        sum += b.width;
    }
    return sum;
}

int marked_button(const BoxLevel& box, char marker) {
    for (int i = 0; i < box.count; ++i)
        if (box.buttons[static_cast<size_t>(i)].marker == marker) return i;
    return -1;
}

// The window's inner top row for the placement flags (-1: centred).
int box_top(int flags, int height) {
    if (flags & kBoxAtRow2) return 3;
    // With 25 rows and height 6 the inner rows are 18 to 23, which leaves row 24 for the frame.
    if (flags & kBoxAtBottom) return kScreenRows - 1 - height;
    return -1;
}

// The line as shown: without a trailing space.
std::string_view shown_line(std::string_view message, TextLine line) {
    std::string_view text =
        message.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.length));
    if (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Spreads the buttons evenly and centres the row: widths 6 and 10 in a box of 35 give gap 19 / 2 =
// 9 and columns 6 and 21, with 5 columns free on either side. Needs at least one button, as the
// gap divides by the count.
void place_buttons(BoxLevel& box, int box_width, int sum, int row) {
    const int gap = (box_width - sum) / box.count;
    int column = (box_width - gap * (box.count - 1) - sum) / 2 + 1;
    for (int i = 0; i < box.count; ++i) {
        BoxButton& b = box.buttons[static_cast<size_t>(i)];
        const int flags = kGadgetActive | (b.marker == 'D' ? kGadgetDefault : 0);
        b.gadget =
            add_window_button(box.window, row, column, flags, b.shown, b.width, choose_button);
        column += b.width + gap;
    }
}

// Acts on a key that no button took. Returns false when it chose nothing.
bool answer_key(BoxLevel& box, const Key& key) {
    switch (key.key_class) {
        case key::Char:
            if (key.ch == ' ' && box.count == 1) {
                box.chosen = 0;
                return true;
            }
            return gadget_hot_key(static_cast<char>(std::toupper(key.ch)));
        case key::Tab:
            // No button with that marker gives -1, the same as not chosen yet, so run_box beeps
            // and goes on waiting.
            box.chosen = marked_button(box, 'B');
            return box.chosen >= 0;
        case key::Esc:
            box.chosen = marked_button(box, 'E');
            return box.chosen >= 0;
        case key::Enter:
            box.chosen = marked_button(box, 'D');
            return box.chosen >= 0;
        case key::F2:
            run_calculator();  // chooses nothing, quietly
            return true;
        default:
            return false;
    }
}

void run_box(BoxLevel& box) {
    while (box.chosen < 0) {
        const Key key = get_key(true);
        if (box.chosen >= 0) break;  // a button's callback chose
        // Some gadget acted without choosing in this box; there is nothing to answer and no reason
        // to beep.
        if (key.key_class == key::Button && key.ch == 0) continue;
        if (!answer_key(box, key)) beep();
    }
}

}  // namespace

int message_box(int flags, std::string_view title, std::string_view message,
                const std::vector<std::string_view>& buttons) {
    BoxStack& stack = boxes();
    // Neither this return nor the next has anything to undo, because the depth is raised only
    // after both checks.
    if (stack.depth == kBoxLevels) return kBoxNotShown;
    const int saved = save_gadget_list();
    if (saved == 0) return kBoxNotShown;
    BoxLevel& box = stack.levels[static_cast<size_t>(stack.depth++)];
    box = BoxLevel{};

    const int sum = parse_buttons(buttons, box);
    int width = 0;
    std::vector<TextLine> lines;
    if (flags & kBoxScreenWidth) {
        lines = wrap_text(message, kScreenCols - 2);
        int longest = 0;
        for (TextLine line : lines)
            longest = std::max(longest, static_cast<int>(shown_line(message, line).size()));
        // Adds a margin of one column on each side when there is room: on 80 columns a longest
        // line of 70 gives 72, while 75 stays 75.
        width = longest + 2 <= kScreenCols - 4 ? longest + 2 : longest;
        // The buttons must fit inside the box.
        width = std::max(width, sum + 2 * box.count);
    } else {
        // Here the buttons set the width, with at least 2 spare columns for each, and the message
        // is wrapped to fit it.
        width = std::max(sum + 2 * box.count, kMinBoxWidth);
        lines = wrap_text(message, width - 2);
    }
    const int line_count = static_cast<int>(lines.size());
    // A blank row follows the text, and a title adds another above it. Three lines with a title
    // give 5 text rows, height 8 and buttons on row 7.
    const int text_rows = line_count == 0 ? 0 : line_count + (title.empty() ? 1 : 2);
    const int height = text_rows + (box.count > 0 ? 3 : 0);

    box.window = open_window(box_top(flags, height), height, -1, width, true);
    if (box.window == 0) {
        // Gives back the level and the gadget list taken above, so a failed box leaves the one
        // beneath it as it was.
        --stack.depth;
        restore_gadget_list(saved);
        return kBoxNotShown;
    }
    const int text_attr = role_attr(role::CurrentField);
    if (!title.empty()) window_title(box.window, 0, text_attr, title);
    const int first_line_row = title.empty() ? 1 : 2;
    for (int i = 0; i < line_count; ++i)
        window_title(box.window, first_line_row + i, text_attr,
                     shown_line(message, lines[static_cast<size_t>(i)]));
    if (box.count > 0) {
        place_buttons(box, width, sum, text_rows + 2);
        // Clicks go to the box's buttons.
        const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
        run_box(box);
        set_mouse_mode(mouse_mode);
    }

    for (int i = 0; i < box.count; ++i)
        remove_gadget(box.buttons[static_cast<size_t>(i)].gadget, false);
    close_window(box.window, (flags & kBoxNoRedraw) == 0);
    const int chosen = box.chosen;
    --stack.depth;
    restore_gadget_list(saved);
    return chosen;
}

}  // namespace velkor
