#include "ui/field_mouse.h"

#include <algorithm>

#include "platform/display.h"
#include "ui/gadgets.h"
#include "ui/keys.h"

namespace velkor {

namespace {

// The text position under a screen column, within the field.
int position_at(const EditLevel& level, int col) {
    return std::clamp(col - level.column, 0, level.width - 1);
}

void mark_between(EditLevel& level, int from, int to) {
    level.mark_start = std::min(from, to);
    level.mark_end = std::max(from, to) + 1;
}

// Follows the left button from its press on the field until it is released:
// dragging marks the characters between the press and the pointer; a release
// on another row unmarks; a click without dragging moves the cursor there.
bool follow_press(const GadgetHit& hit) {
    EditLevel* level = innermost_edit_level();
    if (!level || level->button != hit.gadget) return false;
    const int pressed = position_at(*level, level->column + hit.from_left);
    MouseState mouse = mouse_state();
    while (mouse.buttons & kMouseLeft) {
        if (mouse.row == level->row && position_at(*level, mouse.col) != pressed) {
            mark_between(*level, pressed, position_at(*level, mouse.col));
            draw_field(*level);
        }
        mouse = mouse_state();
    }
    const int released = position_at(*level, mouse.col);
    if (mouse.row != level->row) {
        level->unmark();
    } else if (released == pressed) {
        level->unmark();
        level->untouched = false;
        level->cursor = std::min(pressed, static_cast<int>(level->text.size()));
    } else {
        mark_between(*level, pressed, released);
    }
    draw_field(*level);
    return true;
}

}  // namespace

int add_field_gadget(const EditLevel& level) {
    if (level.width <= 0) return 0;
    return add_gadget(level.row, 1, level.column, level.width,
                      kGadgetActive | kGadgetNoFrame | kGadgetImmediate, follow_press);
}

}  // namespace velkor
