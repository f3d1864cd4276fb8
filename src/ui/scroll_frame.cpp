/*
 * Draws a box's frame around its rows, with the title on the top line and the footer on the bottom
 * one. The lines go first, since the texts overwrite part of them. The style and colour depend on
 * `active`, so a change of that flag shows only once the frame is drawn again.
 */
#include <string>

#include "ui/colours.h"
#include "ui/screen.h"
#include "ui/scroll_box.h"
#include "values/text.h"

namespace velkor {

namespace {

struct FrameStyle {
    char top_left, top_right, bottom_left, bottom_right, vertical, horizontal;
};

// The box taking keys has a double-line frame, the others a single line.
constexpr FrameStyle kActiveFrame{'\xC9', '\xBB', '\xC8', '\xBC', '\xBA', '\xCD'};
constexpr FrameStyle kInactiveFrame{'\xDA', '\xBF', '\xC0', '\xD9', '\xB3', '\xC4'};

int bottom_row(const ScrollBox& box) { return box.top + box.visible + 1; }

void put_centred(const ScrollBox& box, int row, int attr, std::string_view text) {
    if (text.empty()) return;
    std::string shown = text.size() > static_cast<std::size_t>(box.width)
                            ? std::string(text.substr(0, box.width))
                            : std::string(text);
    // With width 20 and a 7-character text, 6 columns stay free on the left and 7 on the right.
    int column = box.left + 1 + (box.width - static_cast<int>(shown.size())) / 2;
    put_str(row, column, attr, shown);
}

}  // namespace

void scroll_frame(ScrollBox& box) {
    const FrameStyle& style = box.active ? kActiveFrame : kInactiveFrame;
    int attr = role_attr(box.active ? role::CurrentField : role::Field);
    std::string line(box.width, style.horizontal);
    put_str(box.top, box.left, attr, style.top_left + line + style.top_right);
    for (int row = box.top + 1; row < bottom_row(box); ++row) {
        put_char(row, box.left, attr, style.vertical);
        put_char(row, box.left + box.width + 1, attr, style.vertical);
    }
    put_str(bottom_row(box), box.left, attr, style.bottom_left + line + style.bottom_right);
    put_centred(box, box.top, attr, box.title);
    put_centred(box, bottom_row(box), role_attr(role::CurrentField), box.footer);
}

void scroll_set_footer(ScrollBox& box, std::string_view text) {
    box.footer = std::string(text);
    // Draws the whole frame so that a shorter footer leaves nothing of a longer one before it.
    scroll_frame(box);
}

}  // namespace velkor
