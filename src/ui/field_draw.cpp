/*
 * Paints an edit level on the screen: padded text first, then the mark's colour over it, then the
 * cursor.
 */
#include <algorithm>
#include <string>

#include "ui/colours.h"
#include "ui/edit_levels.h"
#include "ui/screen.h"

namespace velkor {

void draw_field(const EditLevel& level) {
    if (level.width <= 0) return;
    const size_t width = static_cast<size_t>(level.width);
    // Cut and padded to exactly the width, so that each redraw also wipes characters deleted since
    // the last one.
    std::string shown = level.text.substr(0, width);
    shown.resize(width, level.untouched ? '_' : ' ');
    const std::uint8_t attr = level.untouched ? role_attr(role::CurrentField) : level.attr;
    put_str(level.row, level.column, attr, shown);
    if (level.has_mark()) {
        // The mark's end is exclusive and is clipped to the field. At column 10 and width 8, the
        // mark [2, 5) recolours columns 12 to 14.
        const int last = std::min(level.mark_end, level.width) - 1;
        redraw_rect(level.row, level.row, level.column + level.mark_start, level.column + last,
                    cursor_attr());
    }
    // A cursor after the last character of a full field is shown on its last cell.
    set_cursor(level.row, level.column + std::min(level.cursor, level.width - 1));
    show_cursor();
}

}  // namespace velkor
