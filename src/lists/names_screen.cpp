/*
 * Shows the names file in a scrolling two-column box and carries out the commands given by button,
 * key or mouse click. The box knows only line numbers; small helpers convert these to an entry and
 * a part of it, depending on whether the mode shows one row or six per entry. A button click
 * merely records an action, which the box's key hook then runs. Each command that changes the file
 * or the mode ends in show_entries, which recomputes the box's size and its current line. The
 * callbacks reach the screen through the_screen, which is set for the length of one run.
 */
#include "lists/names_screen.h"

#include <algorithm>
#include <array>

#include "list_files/names_file.h"
#include "list_files/names_index.h"
#include "lists/name_editor.h"
#include "lists/names_open.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_box.h"
#include "ui/scroll_registry.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kHeadingRow = 1;
constexpr int kBoxTop = 2;   // the frame line above the first row
constexpr int kBoxLeft = 1;  // the frame column left of the rows
constexpr int kBoxWidth = 78;
constexpr int kVisibleRows = 18;
constexpr int kButtonRow = 23;
constexpr int kPromptRow = 25;
constexpr int kFullRows = 6;     // rows per entry in full mode
constexpr int kTextColumn = 36;  // from the box's left frame: screen column 37
constexpr const char* kPrompt = "To change name or address use EDIT button.";
constexpr const char* kProtected = "VELKOR.NAM file is protected from writing. No editing allowed.";

// None means that no button click is waiting to be carried out.
enum class Action { None, Mode, Locate, Insert, Delete, Edit, Quit };

// A button with needs_write is left off the screen when the file is not writable.
struct ScreenButton {
    const char* label;
    int column;
    Action action;
    bool needs_write;
};
// The order matters: switch_mode relabels gadget 0, so the mode button has to stay first.
constexpr std::array<ScreenButton, 6> kButtons = {{
    {"Full", 2, Action::Mode, false},
    {"Locate...", 13, Action::Locate, false},
    {"Insert...", 28, Action::Insert, true},
    {"Delete...", 43, Action::Delete, true},
    {"Edit...", 58, Action::Edit, true},
    {"Quit", 71, Action::Quit, false},
}};

struct NamesScreen {
    ScrollBox box;
    // Parallel to kButtons; 0 marks a button that was not added.
    std::array<int, kButtons.size()> gadgets{};
    int rows_area = 0;  // the gadget that takes clicks on the rows
    Action pending = Action::None;
};
// The gadget callbacks receive only a hit, so they find their screen here. Null while no names
// screen runs.
NamesScreen* the_screen = nullptr;

bool full_mode() { return names_file().mode == NamesMode::Full; }
int rows_per_entry() { return full_mode() ? kFullRows : 1; }
int entry_of_line(int line) { return (line - 1) / rows_per_entry() + 1; }
int part_of_line(int line) { return (line - 1) % rows_per_entry(); }
int first_line_of(int position) { return (position - 1) * rows_per_entry() + 1; }

// The text of a cell: column 1 the name, column 2 the telephone field or an
// address line.
std::string cell_text(int line, int column) {
    // An empty file still gives the box one line, which is drawn blank through this test.
    if (entry_of_line(line) > names_file().count) return "";
    NameEntry entry = read_name_entry(entry_of_line(line));
    int part = part_of_line(line);
    if (column == 1) return part == 0 ? entry.name : "";
    if (part == 0) return entry.phone;
    // Part 1 is address[0], because part 0 is the telephone row.
    if (part <= kAddressLines) return entry.address[static_cast<std::size_t>(part - 1)];
    return "";
}

int cell_width(int column) { return column == 1 ? kNameWidth : kAddressWidth; }

void draw_cell(ScrollBox&, int line, int column, int row, int screen_column, int attr) {
    // Each cell draws the blank after it, so the row is covered to the frame.
    put_str(row, screen_column, attr, fit(cell_text(line, column), cell_width(column)));
    put_str(row, screen_column + cell_width(column), scroll_cell_attr(), " ");
}

// Keeps the cursor off cells without a field behind them: the name column below an entry's first
// row, the rows after the last address line, and the single line of an empty list.
bool selectable(ScrollBox&, int line, int column) {
    if (entry_of_line(line) > names_file().count) return false;
    int part = part_of_line(line);
    return column == 1 ? part == 0 : part <= kAddressLines;
}

void show_heading() {
    // Padding the first heading to 35 from column 2 starts the telephone heading at column 37,
    // above the second column of the box.
    put_str(kHeadingRow, 2, role_attr(role::Normal),
            fit(fit("        Name", 35) + "(xxx)xxx-Home (xxx)xxx-Work (xxx)xxx-Othr", kBoxWidth));
}

void show_prompt() { put_str(kPromptRow, 1, role_attr(role::Highlight), fit(kPrompt, 74)); }

int current_position(const ScrollBox& box) { return entry_of_line(box.line); }

// Lays the box out for the display mode and makes the entry at `position`
// current, scrolled into view.
void show_entries(ScrollBox& box, int position) {
    NamesFile& names = names_file();
    // At least one line is kept so that an empty list still has a line to stand on.
    box.lines = std::max(1, names.count * rows_per_entry());
    box.paging_step = rows_per_entry();
    // Callers may pass a position that has just gone: after deleting entry 5 of 5, position 5
    // becomes 4. With no entries it becomes 1.
    position = std::clamp(position, 1, std::max(1, names.count));
    int line = first_line_of(position);
    int column = std::min(box.column, 2);
    if (!selectable(box, line, column)) column = 2;
    box.line = line;
    box.column = column;
    scroll_to(box, line - (line - 1) % rows_per_entry());
    scroll_draw(box);
    // With no entries there is no cell to make current.
    if (names.count > 0) scroll_set_current(box, line, column);
}

// Guards the commands that need an entry; on an empty list it beeps and answers false.
bool has_entry(const ScrollBox& box) {
    if (names_file().count > 0 && current_position(box) <= names_file().count) return true;
    beep();
    return false;
}

// Asked again by each editing command, since Enter or a typed character reaches them without a
// button and a file can stop being writable during the session.
bool may_write() {
    if (names_file().list.writable) return true;
    show_warning(kProtected);
    return false;
}

void switch_mode(NamesScreen& screen) {
    int position = current_position(screen.box);
    names_file().mode = full_mode() ? NamesMode::Phone : NamesMode::Full;
    // The label names the mode that the button would switch to, not the one shown.
    set_button_label(screen.gadgets[0], full_mode() ? "Phone" : "Full");
    show_entries(screen.box, position);
}

void locate(ScrollBox& box) {
    std::string typed;
    int request = 0;
    prompt_field(kPromptRow, 1, " Name to locate: ", role_attr(role::Highlight), "", typed, true,
                 kNameWidth, kRequestEscape, "Enter at least first character of name to find.",
                 nullptr, request);
    // The field was drawn over the prompt row, so the prompt is put back before any way out.
    show_prompt();
    if (request != kRequestNone) return;
    if (trim(typed).empty()) return show_warning("You must enter at least one character.");
    NameSearch search = find_name(trim(typed));
    if (search.match == 0) show_warning("Can't find " + trim(typed));
    // Without a match the list still moves, to the place the search returned.
    show_entries(box, search.match ? search.match : search.place);
}

// The row just below the current cell, where the name editor is asked to open. The cast is there
// because scroll_cell_position takes a box that is not const.
int caller_row(const ScrollBox& box) {
    int row = 0;
    int column = 0;
    scroll_cell_position(const_cast<ScrollBox&>(box), row, column);
    return row + 1;
}

void insert(ScrollBox& box) {
    if (!may_write()) return;
    // Checked before the editor opens, so that nobody types an entry that cannot be stored.
    if (names_file().count >= kMaxNames) return show_warning("Maximum number of names reached.");
    NameEntry entry;
    if (edit_name_entry(entry, kNameSaveButton | kNameCancelButton, caller_row(box)) !=
        NameEditResult::Save) {
        return;
    }
    int position = insert_name_entry(entry);
    // Position 0 means nothing was inserted, and the current entry stays current.
    show_entries(box, position ? position : current_position(box));
}

void edit(ScrollBox& box) {
    if (!has_entry(box) || !may_write()) return;
    int position = current_position(box);
    NameEntry entry = read_name_entry(position);
    if (edit_name_entry(entry, kNameSaveButton | kNameCancelButton, caller_row(box)) !=
        NameEditResult::Save) {
        return;
    }
    // A changed name can give the entry another position, so the display follows the returned one;
    // 0 keeps the old.
    int moved = update_name_entry(position, entry);
    show_entries(box, moved ? moved : position);
}

void remove(ScrollBox& box) {
    if (!has_entry(box) || !may_write()) return;
    if (!ask_yes_no(0, "DELETE the currently selected name?", 0).yes) return;
    int position = current_position(box);
    delete_name_entry(position);
    // The same number now belongs to the entry that followed, or is clamped to the new last one.
    show_entries(box, position);
}

// A character typed on a row starts editing that row's text in place; the
// entry is updated when the edit is accepted.
void edit_in_place(ScrollBox& box, char ch) {
    if (!has_entry(box) || !may_write()) return;
    int position = current_position(box);
    int part = part_of_line(box.line);
    int row = 0;
    int column = 0;
    scroll_cell_position(box, row, column);
    int saved = save_gadget_list();
    // Pushed back so that the field editor reads the character as its first key and the user's
    // typing is not lost.
    push_key(key::Char, static_cast<unsigned char>(ch));
    std::string result;
    int request = 0;
    edit_cell(row, column, trim_right(cell_text(box.line, box.column)), 1, "", true,
              cell_width(box.column), kRequestEscape, "", result, request);
    restore_gadget_list(saved);
    if (request == kRequestNone) {
        // Only the edited field is replaced in the entry read from the file; padding to the cell
        // width restores the blanks that were trimmed for editing.
        NameEntry entry = read_name_entry(position);
        std::string text = fit(result, cell_width(box.column));
        if (box.column == 1) {
            entry.name = text;
        } else if (part == 0) {
            entry.phone = text;
        } else {
            entry.address[static_cast<std::size_t>(part - 1)] = text;
        }
        int moved = update_name_entry(position, entry);
        if (moved) position = moved;
    }
    // Also done after Esc, so that the edit field gives way to the stored text.
    show_entries(box, position);
}

void act(NamesScreen& screen, Action action) {
    ScrollBox& box = screen.box;
    switch (action) {
        case Action::Mode:
            return switch_mode(screen);
        case Action::Locate:
            return locate(box);
        case Action::Insert:
            return insert(box);
        case Action::Delete:
            return remove(box);
        case Action::Edit:
            return edit(box);
        case Action::Quit:
            *box.done = true;
            return;
        case Action::None:
            return;
    }
}

// Only notes the action; on_key runs it when the box reports key::Button, so commands start from
// the scroll loop and not from inside the gadget callback.
bool on_button(const GadgetHit& hit) {
    if (!the_screen) return false;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (the_screen->gadgets[i] == hit.gadget) {
            the_screen->pending = kButtons[i].action;
            return true;
        }
    }
    return false;
}

// A click on a row's text makes it current.
bool on_row_click(const GadgetHit& hit) {
    if (!the_screen || hit.event != kGadgetMouseEvent) return false;
    ScrollBox& box = the_screen->box;
    int line = box.first + hit.from_top;
    // The click area starts at screen column 2, so from_left 35 is column 37, the first of the
    // second column; 34 and less belong to the name.
    int column = hit.from_left < box.column_at[2] - 1 ? 1 : 2;
    // Clicks below the last line or on a cell without a field are left unhandled.
    if (line > box.lines || !selectable(box, line, column)) return false;
    scroll_set_current(box, line, column);
    return true;
}

// True leaves the key to the box; false means it has been dealt with here.
bool on_key(ScrollBox& box, int key_class) {
    switch (key_class) {
        case key::PgUp:
        case key::PgDn:
        case key::Home:
        case key::End:
            scroll_move(box, key_class);  // the box pages only lines, not cells, itself
            return false;
    }
    if (key_class != key::Button) return true;
    Action action = the_screen->pending;
    // Cleared before the action runs, so that one click cannot be carried out twice.
    the_screen->pending = Action::None;
    act(*the_screen, action);
    return false;
}

// Esc leaves the screen, Enter opens the full editor, and other characters start editing in place.
void on_character(ScrollBox& box, int key_class, char ch) {
    if (key_class == key::Esc) {
        *box.done = true;
    } else if (key_class == key::Enter) {
        edit(box);
    } else {
        edit_in_place(box, ch);
    }
}

// Starts from a fresh box, so no state of an earlier run carries over; the hooks set here tie it
// to the functions above.
void set_up_box(ScrollBox& box) {
    box = ScrollBox{};
    box.top = kBoxTop;
    box.left = kBoxLeft;
    box.width = kBoxWidth;
    box.visible = kVisibleRows;
    box.columns = 2;
    box.column_at[1] = 1;
    box.column_at[2] = kTextColumn;
    box.mode = ScrollMode::Cell;
    box.permissions = kPermitAllPages;
    box.active = true;
    box.draw_cell = draw_cell;
    box.selectable = selectable;
    box.key_hook = on_key;
    box.char_hook = on_character;
    box.help = kPrompt;
}

void add_buttons(NamesScreen& screen) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ScreenButton& b = kButtons[i];
        if (b.needs_write && !names_file().list.writable) continue;
        // The mode belongs to the names file, so the screen can open in full mode and then needs
        // the other label from the start.
        std::string label = b.action == Action::Mode && full_mode() ? "Phone" : b.label;
        screen.gadgets[i] = add_button(kButtonRow, b.column, kGadgetActive | kGadgetPushButton,
                                       label, 0, on_button);
    }
}

}  // namespace

// Needs the names file open. What is saved or added on the way in is restored or removed at the
// end, and the_screen goes back to its earlier value because `screen` is a local that ends with
// this call.
void run_names_screen() {
    NamesScreen screen;
    NamesScreen* outer = the_screen;
    the_screen = &screen;
    int saved = save_gadget_list();
    int old_mouse = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    clear_screen();
    show_heading();
    set_up_box(screen.box);
    scroll_frame(screen.box);
    add_buttons(screen);
    show_prompt();
    scroll_register(screen.box);
    scroll_bar_add(screen.box, kBoxTop + 1, kVisibleRows, kBoxLeft + screen.box.width + 1);
    screen.rows_area = add_gadget(kBoxTop + 1, kVisibleRows, kBoxLeft + 1, screen.box.width,
                                  kGadgetActive | kGadgetNoFrame, on_row_click);
    show_entries(screen.box, 1);
    bool done = false;
    // Runs until a hook sets the flag through box.done, as Quit and Esc do.
    scroll_run(screen.box, done);
    if (screen.rows_area) remove_gadget(screen.rows_area, false);
    for (int gadget : screen.gadgets) {
        if (gadget) remove_gadget(gadget, false);
    }
    scroll_bar_remove(screen.box);
    scroll_drop(screen.box);
    set_mouse_mode(old_mouse);
    restore_gadget_list(saved);
    the_screen = outer;
    clear_screen();
}

void names_command() {
    if (!open_names_for_list(true)) return;
    run_names_screen();
    close_names_file();
}

}  // namespace velkor
