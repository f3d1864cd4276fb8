/*
 * Moves the current line and the visible window of a scroll box and redraws what that changes.
 * scroll_move sends Up and Down to move_vertically and the page keys to move_by_page. Window
 * changes go through scroll_to, which keeps the first line aligned and in range, moves a current
 * line that fell outside, notifies the owner, and redraws the lines and the bar. When the window
 * stays put, only the old and new current places are drawn. The owner's callbacks draw the
 * contents and decide what can be selected.
 */
#include "ui/scroll_box.h"

#include <algorithm>
#include <cstdio>

#include "context/messages.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/reversed_colours.h"
#include "ui/screen.h"
#include "ui/scroll_bar.h"
#include "values/text.h"

namespace velkor {

namespace {

// With no lines this is 0, below `first`, so searches over the visible lines find nothing.
int last_visible(const ScrollBox& box) { return std::min(box.first + box.visible - 1, box.lines); }

int align_down(const ScrollBox& box, int first) {
    if (box.paging_step <= 1) return first;
    // With a step of 5 the allowed first lines are 1, 6, 11 and so on: 8 gives 7 / 5 * 5 + 1 = 6,
    // and 6 stays 6.
    return (first - 1) / box.paging_step * box.paging_step + 1;
}

int align_up(const ScrollBox& box, int first) {
    if (box.paging_step <= 1) return first;
    // With a step of 5, 7 becomes align_down(11) = 11, while 6 becomes align_down(10) = 6.
    return align_down(box, first + box.paging_step - 1);
}

// The highest first line: the last line at the bottom, rounded up to the
// paging step so that the last line stays reachable.
int last_first(const ScrollBox& box) {
    return align_up(box, std::max(1, box.lines - box.visible + 1));
}

bool can_select(ScrollBox& box, int line, int column) {
    return !box.selectable || box.selectable(box, line, column);
}

int checked_column(const ScrollBox& box, int column) {
    if (column >= 1 && column <= scroll_column_count(box)) return column;
    report_internal_error("Trying to address column outside of scroll box.");
    return 1;
}

// The line's place in the window, checked; a line outside the visible lines
// is reported and the first visible line used instead.
int checked_place(const ScrollBox& box, int line) {
    int place = line - box.first + 1;
    if (place >= 1 && place <= box.visible) return place;
    char text[80];
    std::snprintf(text, sizeof text, "Trying to address line outside of scroll box (%d).", place);
    report_internal_error(text);
    return 1;
}

void draw_cell_at(ScrollBox& box, int line, int column, int row) {
    bool current =
        box.active && box.mode == ScrollMode::Cell && line == box.line && column == box.column;
    int attr = current ? scroll_current_attr() : scroll_cell_attr();
    if (box.draw_cell)
        box.draw_cell(box, line, column, row, box.left + box.column_at[column], attr);
}

void draw_row(ScrollBox& box, int place) {
    int line = box.first + place - 1;
    int row = box.top + place;
    // Places after the last line are blanked, which wipes what stood there before the window
    // moved.
    if (line > box.lines) {
        put_str(row, box.left + 1, scroll_cell_attr(), spaces(box.width));
        return;
    }
    if (box.draw_line) {
        box.draw_line(box, line, row, box.left + 1, scroll_cell_attr());
        return;
    }
    for (int column = 1; column <= scroll_column_count(box); ++column)
        draw_cell_at(box, line, column, row);
}

// Redraws the cell (or line) that was current and the one that is current now.
void redraw_current(ScrollBox& box, int old_line, int old_column) {
    bool line_visible = old_line >= box.first && old_line <= last_visible(box);
    // Whole lines are drawn here, so a move within the same line draws it once.
    if (box.draw_line || box.mode == ScrollMode::Line) {
        if (line_visible) scroll_draw_line(box, old_line);
        if (box.line != old_line) scroll_draw_line(box, box.line);
        return;
    }
    // The box already holds the new position, so the old cell comes out in the plain colour. An
    // old line that has left the window is not drawn.
    if (line_visible) draw_cell_at(box, old_line, old_column, box.top + old_line - box.first + 1);
    draw_cell_at(box, box.line, box.column, box.top + checked_place(box, box.line));
}

// Scrolls by the least amount that shows the current line; true when the
// window moved (and so was drawn again).
bool bring_into_view(ScrollBox& box) {
    int target = box.first;
    if (box.line < box.first) {
        target = box.line;
    } else if (box.line >= box.first + box.visible) {
        target = align_up(box, box.line - box.visible + 1);
    }
    int before = box.first;
    scroll_to(box, target);
    return box.first != before;
}

// Makes the cell current, scrolling as needed, and redraws what changed.
void move_to_cell(ScrollBox& box, int line, int column) {
    int old_line = box.line;
    int old_column = box.column;
    // Set before scrolling, because scroll_to tests box.line against the new window and draws the
    // current cell from these fields.
    box.line = line;
    box.column = column;
    if (!bring_into_view(box)) redraw_current(box, old_line, old_column);
}

// The nearest selectable line from `from` in direction `step` (+1 or -1),
// not beyond `limit`; 0 when there is none.
int find_selectable(ScrollBox& box, int from, int step, int limit) {
    for (int line = from; step > 0 ? line <= limit : line >= limit; line += step) {
        if (can_select(box, line, box.column)) return line;
    }
    return 0;
}

bool move_vertically(ScrollBox& box, int key_class) {
    // The owner's function replaces the built-in movement entirely. Its wish for a redraw is
    // reported, not carried out, and the key counts as handled either way.
    if (box.next_cell) {
        if (box.next_cell(box, key_class)) {
            report_internal_error("Next-field function requested screen update.");
        }
        return true;
    }
    int found = key_class == key::Up ? find_selectable(box, box.line - 1, -1, 1)
                                     : find_selectable(box, box.line + 1, 1, box.lines);
    if (found == 0) {
        beep();
        return false;
    }
    move_to_cell(box, found, box.column);
    return true;
}

bool page_allowed(const ScrollBox& box, int key_class) {
    switch (key_class) {
        case key::PgUp:
            return box.permissions & kRequestPreviousScreen;
        case key::PgDn:
            return box.permissions & kRequestNextScreen;
        case key::Home:
            return box.permissions & kRequestFirstScreen;
        case key::End:
            return box.permissions & kRequestLastScreen;
    }
    return false;
}

// The selectable line in the window nearest to `from`, looking first in
// direction `step`; 0 when the window shows none.
int nearest_in_window(ScrollBox& box, int from, int step) {
    int bottom = last_visible(box);
    // The upper bound is raised to `first` because an empty box has a bottom of 0, and std::clamp
    // requires its low bound not to exceed the high one.
    from = std::clamp(from, box.first, std::max(box.first, bottom));
    int found = step > 0 ? find_selectable(box, from, 1, bottom)
                         : find_selectable(box, from, -1, box.first);
    // Nothing in the wanted direction, so look the other way from the same line.
    if (found == 0) {
        found = step > 0 ? find_selectable(box, from, -1, box.first)
                         : find_selectable(box, from, 1, bottom);
    }
    return found;
}

bool move_by_page(ScrollBox& box, int key_class) {
    if (!page_allowed(box, key_class)) {
        beep();
        return false;
    }
    int target = box.first;
    switch (key_class) {
        case key::PgUp:
            target = box.first - box.visible;
            break;
        case key::PgDn:
            target = box.first + box.visible;
            break;
        case key::Home:
            target = 1;
            break;
        case key::End:
            target = last_first(box);
            break;
    }
    int old_first = box.first;
    int old_line = box.line;
    int old_column = box.column;
    // Rounding down means a page may move less than a full window but skips no lines: from 1 with
    // 10 visible and a step of 4, PgDn aims at 11 and lands on 9.
    target = std::clamp(align_down(box, target), 1, last_first(box));
    if (target != old_first) {
        // The current line keeps its place in the window.
        box.line = std::clamp(box.line + target - old_first, 1, std::max(1, box.lines));
        scroll_to(box, target);
        if (!can_select(box, box.line, box.column)) {
            int found = nearest_in_window(box, box.line, target - old_first);
            // When no line in the window can be selected, the shifted line remains current.
            if (found != 0) move_to_cell(box, found, box.column);
        }
        return true;
    }
    // The window cannot move: the current line goes to its edge instead.
    bool upwards = key_class == key::PgUp || key_class == key::Home;
    // PgDn in the last window goes to the lowest selectable line on show; pressed again there, it
    // beeps and returns false.
    int edge = upwards ? find_selectable(box, box.first, 1, last_visible(box))
                       : find_selectable(box, last_visible(box), -1, box.first);
    if (edge == 0 || edge == box.line) {
        beep();
        return false;
    }
    box.line = edge;
    redraw_current(box, old_line, old_column);
    return true;
}

}  // namespace

// Keeps column numbers within column_at, which has entries up to kMaxScrollColumns: 20 columns
// count as 16.
int scroll_column_count(const ScrollBox& box) { return std::min(box.columns, kMaxScrollColumns); }

int scroll_cell_attr() { return role_attr(role::Field); }

int scroll_current_attr() { return reversed_colours(role_attr(role::Field)); }

void scroll_draw(ScrollBox& box) {
    for (int place = 1; place <= box.visible; ++place)
        draw_row(box, place);
}

void scroll_draw_line(ScrollBox& box, int line) { draw_row(box, checked_place(box, line)); }

void scroll_to(ScrollBox& box, int first) {
    int old_first = box.first;
    // Takes any number: 0 or less becomes 1, and one too high becomes the last allowed first line.
    box.first = std::clamp(align_down(box, first), 1, last_first(box));
    if (box.first == old_first) return;
    if (box.line < box.first || box.line > last_visible(box)) {
        int found = nearest_in_window(box, box.line, box.first - old_first);
        if (found != 0) box.line = found;
    }
    // Called after `first` and `line` are updated but before drawing, so the owner can prepare
    // data for the lines about to appear.
    if (box.notify_scroll && box.on_scroll) box.on_scroll(box, old_first, box.first);
    scroll_draw(box);
    scroll_bar_follow(box);
}

bool scroll_move(ScrollBox& box, int key_class) {
    switch (key_class) {
        case key::Up:
        case key::Down:
            return move_vertically(box, key_class);
        case key::PgUp:
        case key::PgDn:
        case key::Home:
        case key::End:
            return move_by_page(box, key_class);
    }
    // Keys not handled here return false without a beep, unlike a refused move.
    return false;
}

void scroll_set_current(ScrollBox& box, int line, int column) {
    // Out-of-range lines are clamped silently, while a wrong column is reported and becomes 1.
    // Whether the cell can be selected is not asked.
    move_to_cell(box, std::clamp(line, 1, std::max(1, box.lines)), checked_column(box, column));
}

void scroll_cell_position(ScrollBox& box, int& row, int& column) {
    row = box.top + checked_place(box, box.line);
    column = box.left + box.column_at[checked_column(box, box.column)];
}

}  // namespace velkor
