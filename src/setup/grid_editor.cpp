/*
 * Provides the cell grid that the account and category editors run on, built as a ScrollBox with
 * headings above it and three buttons below. The caller fills in the layout and callbacks, then
 * calls grid_open, grid_run and grid_close in that order. While it runs, the box's hooks find the
 * GridEditor through the box's owner and pass drawing, editing, insertion, deletion and help to
 * its callbacks. The callbacks use grid_relayout after the list has changed and the grid_edit
 * functions to read a cell. line_title and selectable may be left out; the other callbacks are
 * called without a check.
 */
#include "setup/grid_editor.h"

#include <algorithm>

#include "context/messages.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"
#include "ui/scroll_registry.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

// Rows taken besides the visible lines: two headings, the frame's top and
// bottom lines and the three rows of the buttons.
constexpr int kRowsAroundLines = 7;

// The buttons only push the matching key, so a click and a keystroke run through the same hooks.
bool act_as_delete(const GadgetHit&) {
    push_key(key::Del, 0);
    return true;
}
bool act_as_insert(const GadgetHit&) {
    push_key(key::Ins, 0);
    return true;
}
bool act_as_quit(const GadgetHit&) {
    push_key(key::Esc, 0);
    return true;
}

struct ButtonSpec {
    const char* label;
    int column;  // from the frame's left column, as the cells
    GadgetCallback action;
};

constexpr ButtonSpec kButtons[] = {
    {"Delete", 17, act_as_delete}, {"Insert", 36, act_as_insert}, {"Quit", 55, act_as_quit}};

GridEditor& grid_of(ScrollBox& box) { return *static_cast<GridEditor*>(box.owner); }

int last_row(const GridLayout& layout) { return layout.top + layout.height - 1; }

// A line is composed on blanks; the current cell is drawn in the current
// colour while the box takes keys.
void draw_grid_line(ScrollBox& box, int line, int row, int screen_column, int attr) {
    GridEditor& grid = grid_of(box);
    const GridLayout& layout = grid.layout;
    const std::string title = grid.line_title ? grid.line_title(grid, line) : std::string();
    // A title takes the whole line and returns before the cells and the highlight are drawn. With
    // a width of 63, a title of 15 characters is indented by 24.
    if (!title.empty()) {
        const int indent = std::max(0, (box.width - static_cast<int>(title.size())) / 2);
        put_str(row, screen_column, static_cast<std::uint8_t>(attr),
                fit(spaces(indent) + title, box.width));
        return;
    }
    std::string text = spaces(box.width);
    for (int column = 1; column <= layout.columns; ++column) {
        // Fitted to the column's width, the cell replaces as many blanks as it has characters, so
        // the columns after it stay in place. Starting places count from 1 and string offsets from
        // 0, hence the subtraction.
        std::string cell = fit(grid.cell_text(grid, line, column), layout.widths[column]);
        text.replace(layout.column_at[column] - 1, cell.size(), cell);
    }
    put_str(row, screen_column, static_cast<std::uint8_t>(attr), fit(text, box.width));
    // The current cell is painted a second time over the finished line, from the same text.
    if (!box.active || line != box.line) return;
    const int at = layout.column_at[box.column];
    put_str(row, screen_column + at - 1, static_cast<std::uint8_t>(scroll_current_attr()),
            text.substr(at - 1, layout.widths[box.column]));
}

bool can_select(ScrollBox& box, int line, int column) {
    GridEditor& grid = grid_of(box);
    return !grid.selectable || grid.selectable(grid, line, column);
}

void on_character(ScrollBox& box, int key_class, char ch) {
    GridEditor& grid = grid_of(box);
    if (key_class == key::Esc) {
        *box.done = true;
    } else {
        // Any other key class reaches the callback as 0, which tells it to edit the cell without a
        // first character.
        grid.edit(grid, key_class == key::Char ? ch : 0);
    }
}

// The current cell's help in a notice; a cell without help beeps.
void show_help(GridEditor& grid) {
    const std::string_view help = grid.help(grid);
    if (help.empty()) return beep();
    option_notice(help);
}

// Answers false for the keys dealt with here and true for the others, among them Esc and Enter,
// which are left to on_character.
bool on_key(ScrollBox& box, int key_class) {
    GridEditor& grid = grid_of(box);
    switch (key_class) {
        case key::Del:
            grid.remove(grid);
            return false;
        case key::Ins:
            grid.insert(grid);
            return false;
        case key::Help:
            show_help(grid);
            return false;
        case key::PgUp:
        case key::PgDn:
        case key::Home:
        case key::End:
            scroll_move(box, key_class);
            return false;
    }
    return true;
}

void set_up_box(GridEditor& grid, int lines) {
    const GridLayout& layout = grid.layout;
    ScrollBox& box = grid.box;
    // Everything from an earlier use is discarded, the cursor's place included, so callers choose
    // their starting cell after grid_open.
    box = ScrollBox{};
    box.top = layout.top + 2;
    box.left = layout.left;
    box.width = layout.width;
    // A height of 18 leaves 11 visible lines. At least one is kept however small the height is.
    box.visible = std::max(1, layout.height - kRowsAroundLines);
    // An empty list still gets one line, so the cursor has somewhere to stand.
    box.lines = std::max(1, lines);
    box.columns = layout.columns;
    for (int column = 1; column <= layout.columns; ++column)
        box.column_at[column] = layout.column_at[column];
    box.mode = ScrollMode::Cell;
    box.permissions = kPermitAllPages;
    box.active = true;
    box.draw_line = draw_grid_line;
    box.selectable = can_select;
    box.char_hook = on_character;
    box.key_hook = on_key;
    box.owner = &grid;
}

void add_buttons(GridEditor& grid) {
    // This is the last but one row of the area: with a height of 18 and 11 visible lines it is 16
    // rows below the top, and the last row is 17 below.
    const int row = grid.box.top + grid.box.visible + 3;
    for (std::size_t i = 0; i < grid.buttons.size(); ++i) {
        grid.buttons[i] = add_button(row, grid.layout.left + kButtons[i].column, kGadgetActive,
                                     kButtons[i].label, 0, kButtons[i].action);
    }
}

}  // namespace

bool grid_open(GridEditor& grid, int lines, bool save_screen) {
    const GridLayout& layout = grid.layout;
    // The frame adds one column on each side of the width: left 2 and width 77 give columns 2 to
    // 80, 79 in all.
    const int right = layout.left + layout.width + 1;
    // The area has to be saved before anything is drawn on it. On failure nothing has been drawn
    // or registered, so the caller returns without grid_close.
    if (save_screen) {
        grid.saved_area = scr_save(layout.top, layout.height, layout.left, right - layout.left + 1);
        if (grid.saved_area == 0) {
            report_message(layout.no_room);
            return false;
        }
    }
    for (int row = layout.top; row <= last_row(layout); ++row)
        put_str(row, layout.left, role_attr(role::Normal), spaces(right - layout.left + 1));
    for (int i = 0; i < 2; ++i)
        put_str(layout.top + i, layout.left + 1, role_attr(role::Frame), layout.headings[i]);
    set_up_box(grid, lines);
    scroll_register(grid.box);
    scroll_frame(grid.box);
    scroll_draw(grid.box);
    add_buttons(grid);
    return true;
}

void grid_run(GridEditor& grid) {
    // The earlier mouse mode is kept and put back once the box has finished.
    const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    bool done = false;
    scroll_run(grid.box, done);
    set_mouse_mode(mouse_mode);
}

void grid_close(GridEditor& grid) {
    // Each id is set to 0 once it has been used, so no stale button or buffer is left in the grid.
    // The saved area is put back last, after the buttons and the box are gone.
    for (int& button : grid.buttons) {
        if (button) remove_gadget(button, false);
        button = 0;
    }
    scroll_drop(grid.box);
    if (grid.saved_area) restore_buffer(grid.saved_area, true);
    grid.saved_area = 0;
}

void grid_relayout(GridEditor& grid, int lines, int line, int column) {
    ScrollBox& box = grid.box;
    box.lines = std::max(1, lines);
    box.line = std::clamp(line, 1, box.lines);
    box.column = column;
    // The first line shown is held back so that a shortened list still fills the box: with 30
    // lines and 11 visible it is at most 20. The inner max keeps the upper bound from falling
    // below 1, which std::clamp requires.
    box.first = std::clamp(box.first, 1, std::max(1, box.lines - box.visible + 1));
    scroll_draw(box);
    scroll_set_current(box, box.line, box.column);
}

void grid_set_footer(GridEditor& grid, std::string_view text) { scroll_set_footer(grid.box, text); }

bool grid_edit_cell(GridEditor& grid, char first, const CellInput& input, std::string& result) {
    int row = 0;
    int column = 0;
    scroll_cell_position(grid.box, row, column);
    // The character that started the edit is pushed back as a key, for the field editor to read as
    // the first one typed. The cast keeps codes above 127 from turning negative.
    if (first != 0) push_key(key::Char, static_cast<unsigned char>(first));
    int request = kRequestNone;
    edit_cell(row, column, input.initial, 1, "", input.text_field, input.width, kRequestEscape,
              std::string(input.prompt), result, request);
    // Redrawn even after Esc, to replace the input with the stored value. The caller has not
    // stored the result yet, so it must draw again after doing so.
    scroll_draw_line(grid.box, grid.box.line);
    return request == kRequestNone;
}

int grid_edit_swap_target(GridEditor& grid, char first, int position, int highest,
                          std::string_view prompt) {
    std::string text;
    if (!grid_edit_cell(grid, first, {std::to_string(position), 3, false, prompt}, text)) return 0;
    const long target = whole_number_parse(text);
    // Positions start at 1, which leaves 0 free to mean that no swap is wanted.
    if (target < 1 || target > highest) {
        report_error("New index out of range for swapping.");
        return 0;
    }
    return static_cast<int>(target);
}

namespace {

bool read_yes_no(std::string_view text, bool& value) {
    const std::string answer = trim(text);
    // Only the first character counts, in either case, so "y" is enough. An empty answer is read
    // as a blank and refused, and a refusal leaves `value` as it was.
    const char first = answer.empty() ? ' ' : answer[0];
    if (first == 'Y' || first == 'y') {
        value = true;
    } else if (first == 'N' || first == 'n') {
        value = false;
    } else {
        report_error("This must be either \"Yes\" or \"No\".");
        return false;
    }
    return true;
}

}  // namespace

bool grid_edit_yes_no(GridEditor& grid, char first, bool& flag) {
    std::string text;
    if (!grid_edit_cell(grid, first,
                        {trim(yes_no_text(flag)), 3, true,
                         "\"Yes\" if you want this to be reflected in cash-flow summaries."},
                        text)) {
        return false;
    }
    bool value = flag;
    // True means that the flag really changed; confirming the old value answers false, as Esc
    // does, so callers can mark the record on true alone.
    if (!read_yes_no(text, value) || value == flag) return false;
    flag = value;
    return true;
}

// "No " is padded to the length of "Yes"; grid_edit_yes_no trims it before offering it for
// editing.
std::string yes_no_text(bool value) { return value ? "Yes" : "No "; }

}  // namespace velkor
