/*
 * Opens, draws and closes the single window in which the paste lists appear. The caller's layout
 * is kept in the screen session, and the scroll box fetches its cells through that layout's text
 * callback whenever it draws or tests a cell. Closing hands the highlight back to the list that
 * owned it, so `open` must still name that list at that moment. A window number of 0 means that no
 * view is up.
 */
#include "xacts/paste/paste_view.h"

#include <algorithm>

#include "session/screen_session.h"
#include "ui/colours.h"
#include "ui/pick_grid.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"
#include "xacts/paste/paste_state.h"

namespace velkor {

namespace {

// The view on the screen.
struct ShownView {
    PasteViewLayout layout;
    PickGrid grid;  // the entries of an Accounts or Categories view
};

ShownView& shown() { return screen_session().remembered<ShownView>(); }

void draw_view_cell(ScrollBox&, int line, int column, int row, int screen_column, int attr) {
    put_str(row, screen_column, static_cast<std::uint8_t>(attr),
            fit(shown().layout.text(line, column), shown().layout.cell_width));
}

std::string pick_view_text(int line, int column) {
    const PickEntry* entry = pick_entry_at(shown().grid, line, column);
    return entry ? pick_cell_text(*entry, nullptr) : std::string();
}

// Keeps the highlight off blank cells, such as the unused second cell after an odd number of
// payees.
bool has_text(ScrollBox&, int line, int column) {
    return !trim(shown().layout.text(line, column)).empty();
}

// Where the list that closes keeps its highlight.
void remember_highlight(PasteState& s, const ScrollBox& box) {
    switch (s.open) {
        case PasteListKind::Accounts:
        case PasteListKind::Categories: {
            PickList& list = s.open == PasteListKind::Accounts ? s.accounts : s.categories;
            list.row = box.line;
            list.column = box.column;
            list.first_row = box.first;
            break;
        }
        case PasteListKind::FrequentPayees:
            s.frequent_row = box.line;
            s.frequent_column = box.column;
            s.frequent_first = box.first;
            break;
        // Recent keeps no place, since it opens on its newest line each time.
        case PasteListKind::Recent:
        case PasteListKind::None:
            break;
    }
}

}  // namespace

void open_paste_view(const PasteViewLayout& view, int first, int row, int column) {
    PasteState& s = paste_state();
    // Stored before any drawing, because the draw and selectable callbacks read the layout from
    // here.
    shown().layout = view;
    const int heading_rows = view.headings.empty() ? 0 : 1;
    // Seven lines fit inside the frame, or six when a heading line takes the first.
    const int visible = kPasteAreaLast - 2 - heading_rows;
    s.view.window = open_window(2, visible + heading_rows, view.left + 1, view.width - 2, true);
    if (s.view.window == 0) return;
    window_title(s.view.window, 0, role_attr(role::Frame), view.title);
    if (heading_rows)
        put_str(2, view.left + 1, role_attr(role::Frame), fit(view.headings, view.width - 2));

    ScrollBox& box = s.view.box;
    // Starts from a fresh box, so nothing of the previous list, its key hooks included, carries
    // over; a caller with hooks sets them after this call.
    box = ScrollBox{};
    box.top = 1 + heading_rows;
    box.left = view.left;
    box.width = view.width - 2;
    box.visible = visible;
    box.lines = std::max(1, view.lines);
    box.columns = view.columns;
    // With two columns of 34 characters the cells start at 1 and 35.
    for (int c = 1; c <= scroll_column_count(box); ++c)
        box.column_at[c] = 1 + (c - 1) * view.cell_width;
    box.mode = ScrollMode::Cell;
    box.permissions = kPermitAllPages;
    box.active = true;
    box.framed = false;
    box.draw_cell = draw_view_cell;
    box.selectable = has_text;
    // A remembered place that no longer holds an entry gives way to the first.
    if (trim(view.text(row, column)).empty()) row = column = first = 1;
    scroll_to(box, first);
    box.line = std::clamp(row, 1, box.lines);
    box.column = std::clamp(column, 1, view.columns);
    scroll_draw(box);
    scroll_set_current(box, box.line, box.column);
}

ScrollBox& paste_view_box() { return paste_state().view.box; }

void close_paste_view() {
    PasteState& s = paste_state();
    if (s.view.window != 0) {
        // Must come before `open` is reset below, as that value picks the place to store into.
        remember_highlight(s, s.view.box);
        close_window(s.view.window, true);
        s.view.window = 0;
        for (int row = 1; row <= kPasteAreaLast; ++row)
            put_str(row, 1, role_attr(role::Normal), spaces(80));
    }
    // Done even when no window was up, so the state and the buttons agree after every call.
    s.open = PasteListKind::None;
    update_paste_buttons();
}

void move_view_highlight(int row, int column) {
    if (paste_state().view.window != 0) scroll_set_current(paste_view_box(), row, column);
}

void redraw_view_cell(int row, int) {
    // The whole line is drawn again, so the column is not needed.
    if (paste_state().view.window != 0) scroll_draw_line(paste_view_box(), row);
}

void show_pick_view(PickList& list) {
    // The grid must be in place before the view opens, since pick_view_text looks its cells up
    // there.
    shown().grid = build_pick_grid(*list.source, list.kind, list.columns);
    PasteViewLayout view;
    view.title = list.title;
    view.lines = shown().grid.rows;
    // At least one column, so that an empty grid does not divide by zero below. Three columns give
    // cells of 26 characters, five give 15.
    view.columns = std::max(1, static_cast<int>(shown().grid.columns.size()));
    view.cell_width = 78 / view.columns;
    for (const std::string& heading : shown().grid.headings)
        view.headings += fit(heading.empty() ? "" : "    " + heading, view.cell_width);
    // Headings that are all blank are dropped, which gives their line back to the entries.
    if (trim(view.headings).empty()) view.headings.clear();
    view.text = pick_view_text;
    open_paste_view(view, list.first_row, list.row, list.column);
}

}  // namespace velkor
