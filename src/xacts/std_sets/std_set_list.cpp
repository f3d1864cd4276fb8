/*
 * Shows the standard transaction sets as a list whose titles and recurrences are edited in place,
 * above a row of action buttons. standard_transactions reads the sets once and loops: show_list
 * runs the box until done is set, and Use, Add and Edit then open their own screens before the
 * list returns on the same line. Clone, Delete and List are carried out by run_action while the
 * list stays up. Callbacks and hooks share one ListScreen, and sets marked changed are written
 * after each of those screens and again on leaving.
 */
#include "xacts/std_sets/std_set_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "transactions/std_set_records.h"
#include "transactions/std_set_rules.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/gadgets.h"
#include "ui/key_input.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "ui/scroll_registry.h"
#include "values/date_text.h"
#include "values/number_parse.h"
#include "values/text.h"
#include "values/today.h"
#include "xacts/std_sets/std_set_use.h"

namespace velkor {

namespace {

constexpr int kWidth = 78;
constexpr int kHeadingRow = 2;
constexpr int kButtonRow = 23;
constexpr int kTitleCell = 1;
constexpr int kRecurCell = 2;
// Text columns count from 1 within the line, and are used both to build its text and to place the
// cells in the box.
constexpr int kTitleColumn = 4;
constexpr int kRecurColumn = 47;
constexpr int kTitleWidth = 40;
constexpr int kRecurWidth = 10;
constexpr const char* kHeading =
    "       Standard Transactions Set Title         Recur     Last Used  Due Again";
constexpr const char* kRecurHelp = "Enter \"Weekly\" etc. or number of days or 0 for no schedule.";

enum class Action { None, Use, Clone, Delete, Add, Edit, List, Quit };

// State of one visit. done ends scroll_run; pending carries an action from a button callback to
// on_key, and on to show_list's caller when the list has to be left.
struct ListScreen {
    StdSets sets;
    ScrollBox box;
    bool done = false;
    Action pending = Action::None;
    std::array<int, 7> buttons{};
};

// Lets button callbacks, which receive only a GadgetHit, reach the screen. It points at a local of
// standard_transactions and is set only while that function runs its loop.
ListScreen* the_screen = nullptr;

// Only records the choice; on_key acts on it when the key::Button arrives, so no action runs
// inside the callback.
template <Action chosen>
bool choose(const GadgetHit&) {
    the_screen->pending = chosen;
    return true;
}

struct ButtonPlace {
    const char* label;
    int column;
    GadgetCallback callback;
};

constexpr std::array<ButtonPlace, 7> kButtons = {{
    {"Use", 2, choose<Action::Use>},
    {"Clone", 10, choose<Action::Clone>},
    {"Delete Set", 20, choose<Action::Delete>},
    {"Add to Set", 35, choose<Action::Add>},
    {"Edit Set", 50, choose<Action::Edit>},
    {"List", 63, choose<Action::List>},
    {"Quit", 72, choose<Action::Quit>},
}};
// Position of "List" in kButtons, and so in ListScreen::buttons; it must change with the table.
constexpr std::size_t kListButton = 5;

StdSet& current_set(ListScreen& screen) {
    return screen.sets[static_cast<std::size_t>(screen.box.line - 1)];
}

void clear_button_rows() {
    for (int row = kButtonRow - 1; row <= kButtonRow + 1; ++row)
        put_str(row, 1, role_attr(role::Normal), spaces(80));
}

void remove_buttons(ListScreen& screen) {
    for (int& gadget : screen.buttons) {
        if (gadget != 0) remove_gadget(gadget, false);
        gadget = 0;
    }
    clear_button_rows();
}

void place_buttons(ListScreen& screen) {
    // Clears the old gadgets first, so that placing the row twice leaves no forgotten ones behind.
    remove_buttons(screen);
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        screen.buttons[i] = add_button(kButtonRow, kButtons[i].column, kGadgetActive,
                                       kButtons[i].label, 0, kButtons[i].callback);
}

// "List" offers the recurrence names only in the Recur column.
void show_list_button(ListScreen& screen) {
    const int gadget = screen.buttons[kListButton];
    if (gadget == 0) return;
    if (screen.box.column == kRecurCell) {
        activate_gadget(gadget);
    } else {
        deactivate_gadget(gadget);
    }
}

std::string set_line_text(const StdSet& set, int number) {
    std::string text = spaces(kWidth);
    // Overwrites part of the line from a 1-based column, cut at the line's end so that its length
    // stays 78: a field at column 69 has room for 10 characters.
    auto put = [&text](int column, const std::string& field) {
        text.replace(static_cast<std::size_t>(column - 1),
                     std::min(field.size(), text.size() - static_cast<std::size_t>(column - 1)),
                     field.substr(0, text.size() - static_cast<std::size_t>(column - 1)));
    };
    char numeral[4];
    std::snprintf(numeral, sizeof numeral, "%2d", number);
    put(1, numeral);
    put(kTitleColumn, fit(set.title, kTitleWidth));
    // A set without lines shows just its number and title.
    if (set.line_count > 0) {
        put(kRecurColumn, recurrence_name(set.recurrence));
        put(59, set.last_used > 0 ? date_text(set.last_used, kDateStyleNumeric) : "    -   ");
        put(69, due_column_text(set, date_today()));
    }
    return text;
}

void draw_set_line(ScrollBox& box, int line, int row, int screen_column, int attr) {
    ListScreen& screen = *static_cast<ListScreen*>(box.owner);
    const std::string text = set_line_text(screen.sets[static_cast<std::size_t>(line - 1)], line);
    put_str(row, screen_column, static_cast<std::uint8_t>(attr), text);
    // On the current line the active cell is drawn again over the text in the highlight colour.
    // For Recur that is column 47, so 10 characters from offset 46.
    if (line != box.line) return;
    const int at = box.column == kTitleCell ? kTitleColumn : kRecurColumn;
    const int width = box.column == kTitleCell ? kTitleWidth : kRecurWidth;
    put_str(row, screen_column + at - 1, static_cast<std::uint8_t>(scroll_current_attr()),
            text.substr(static_cast<std::size_t>(at - 1), static_cast<std::size_t>(width)));
}

void set_recurrence(ListScreen& screen, int recurrence) {
    StdSet& set = current_set(screen);
    set.recurrence = static_cast<std::int16_t>(recurrence);
    // Marks the set for write_changed_sets; nothing is written to file here.
    set.changed = true;
    scroll_draw_line(screen.box, screen.box.line);
}

void choose_recurrence(ListScreen& screen) {
    std::vector<std::string> names;
    // The named recurrences are the codes from 0 downwards, so item and code convert by 1 - x both
    // ways: code 0 is item 1, and item 3 is code -2.
    for (int code = 0; code >= kRecurAnnually; --code)
        names.push_back(trim(recurrence_name(code)));
    const OptionResult chosen = option_window(1 - current_set(screen).recurrence, kRequestEscape,
                                              "", kCentred, kCentred, "", names, "Q-no change");
    if (chosen.item >= 1) set_recurrence(screen, 1 - chosen.item);
}

// The field editor on the Title or Recur cell, started by `first` (a
// type-over) or on the cell's text. The cell is marked out even when blank,
// so that the edit shows on the highlighted line; Esc leaves it unchanged.
void edit_cell_here(ListScreen& screen, char first) {
    ScrollBox& box = screen.box;
    StdSet& set = current_set(screen);
    const bool title = box.column == kTitleCell;
    FieldSpec field;
    field.options = kMarkEmptyField;
    scroll_cell_position(box, field.row, field.column);
    field.width = title ? kTitleWidth : kRecurWidth;
    field.initial = title ? trim_right(set.title) : trim(recurrence_name(set.recurrence));
    field.permissions = kRequestEscape | (title ? 0 : kRequestList);
    field.help = title ? "" : kRecurHelp;
    // Queued before the editor starts, so that it reads the character that opened the edit as its
    // first key.
    if (first != 0) push_key(key::Char, static_cast<unsigned char>(first));
    std::string result;
    int request = kRequestNone;
    edit_field(field, result, request);
    // Only the Recur cell permits this request, so a title edit never gets here.
    if (request == kRequestList) return choose_recurrence(screen);
    // Redraws the line from the unchanged set, wiping what was typed.
    if (request != kRequestNone) return scroll_draw_line(box, box.line);
    if (title) {
        set.title = fit(result, kTitleWidth);
        set.changed = true;
        scroll_draw_line(box, box.line);
    } else {
        set_recurrence(screen, parse_recurrence(result));
    }
}

bool ask_delete(const StdSet& set) {
    std::string title = trim(set.title);
    // Drops one closing full stop, so that "Rent." is asked about as "Rent".
    if (!title.empty() && title.back() == '.') title.pop_back();
    return ask_yes_no(0, "Do you really want to delete\n\n\"" + title + "\"?", 0).yes;
}

void delete_current(ListScreen& screen) {
    if (!ask_delete(current_set(screen))) return;
    delete_std_set(screen.sets, screen.box.line);
    scroll_draw_line(screen.box, screen.box.line);
}

void clone_current(ListScreen& screen) {
    const int from = screen.box.line;
    // Refused before the buttons are removed, so this early return has no row to put back.
    if (screen.sets[static_cast<std::size_t>(from - 1)].line_count == 0)
        return report_warning(no_entries_text(screen.sets, from));
    remove_buttons(screen);
    const std::string prompt = "Copy set " + std::to_string(from) + " to what new set? ";
    std::string typed;
    int request = kRequestNone;
    // Centres the prompt with its 3-character field on 80 columns: a prompt of 28 gives (80 - 28 -
    // 3) / 2 + 1 = 25.
    const int column = (80 - static_cast<int>(prompt.size()) - 3) / 2 + 1;
    prompt_field(kButtonRow, column, prompt, role_attr(role::Highlight), "", typed, true, 3,
                 kRequestEscape, "Enter the number (1 to 17) of the set to copy this one to.",
                 nullptr, request);
    clear_button_rows();
    if (request == kRequestNone) {
        const long to = whole_number_parse(typed);
        if (to < 1 || to > kStdSetCount) {
            report_error("Invalid page number.");
        } else if (to != from) {
            const StdSet& target = screen.sets[static_cast<std::size_t>(to - 1)];
            const bool in_use = target.line_count > 0;
            if (!in_use || ask_yes_no(0,
                                      "\"" + trim(target.title) +
                                          "\" is already in use. Do you want to over-write it?",
                                      0)
                               .yes) {
                // A target in use is deleted first, and only after the user has agreed to
                // overwrite it.
                if (in_use) delete_std_set(screen.sets, static_cast<int>(to));
                busy_start("Making copy of page.");
                clone_std_set(screen.sets, from, static_cast<int>(to));
                busy_done();
            }
        }
    }
    // Reached after Esc and a bad number too, since the prompt took the place of the button row.
    place_buttons(screen);
}

// Actions that open screens of their own: the list is left and shown again.
bool leaves_list(Action action) {
    return action == Action::Use || action == Action::Add || action == Action::Edit;
}

void run_action(ListScreen& screen, Action action) {
    switch (action) {
        case Action::Clone:
            clone_current(screen);
            break;
        case Action::Delete:
            delete_current(screen);
            break;
        case Action::List:
            // Ctrl-L comes here from either column, whatever the state of the button, so the
            // column is checked again.
            if (screen.box.column == kRecurCell) {
                choose_recurrence(screen);
            } else {
                beep();
            }
            break;
        case Action::Quit:
            screen.done = true;
            break;
        default:
            // on_key deals with the leaving actions itself, so what arrives here is None, which
            // keeps the list running.
            screen.done = leaves_list(action);
            break;
    }
    // Clone and Delete can alter lines other than the current one, so the counts and the whole
    // list are refreshed.
    recount_std_sets(screen.sets);
    scroll_draw(screen.box);
}

// Answers false for the keys dealt with here and true for the rest.
bool on_key(ScrollBox& box, int key_class) {
    ListScreen& screen = *static_cast<ListScreen*>(box.owner);
    switch (key_class) {
        case key::Button: {
            // Takes the action and clears it in one step, so that a press is acted on once. A
            // leaving action is put back for show_list to return.
            const Action action = std::exchange(screen.pending, Action::None);
            if (leaves_list(action)) {
                screen.pending = action;
                screen.done = true;
                return false;
            }
            run_action(screen, action);
            return false;
        }
        case key::Del:
            run_action(screen, Action::Delete);
            return false;
        case key::CtrlL:
            run_action(screen, Action::List);
            return false;
        case key::Left:
        case key::Right:
        case key::Tab:
        case key::ShiftTab:
            // With only two cells, left and right, Tab and Shift-Tab all come to the same switch.
            scroll_set_current(box, box.line, box.column == kTitleCell ? kRecurCell : kTitleCell);
            show_list_button(screen);
            return false;
    }
    return true;
}

void on_character(ScrollBox& box, int key_class, char ch) {
    ListScreen& screen = *static_cast<ListScreen*>(box.owner);
    if (key_class == key::Esc) {
        // pending stays None, which standard_transactions takes as leaving for good.
        screen.done = true;
        return;
    }
    if (key_class == key::Enter) return edit_cell_here(screen, 0);
    // Compared as unsigned, so that characters above 127 are not taken for control codes where
    // char is signed.
    if (static_cast<unsigned char>(ch) < ' ') return beep();
    edit_cell_here(screen, ch);
}

void draw_frame(ScrollBox& box) {
    // Works on a copy, so the list's own box keeps its place. One row higher and one row taller,
    // the frame takes in the heading row as well as the sets.
    ScrollBox outline = box;
    outline.top -= 1;
    outline.visible += 1;
    outline.framed = true;
    scroll_frame(outline);
    put_str(kHeadingRow, box.left + 1, role_attr(role::Frame), fit(kHeading, kWidth));
}

void set_up_box(ListScreen& screen, int line) {
    ScrollBox& box = screen.box;
    // Starts from a fresh box, since the same ListScreen is set up again each time the list
    // returns.
    box = ScrollBox{};
    box.top = kHeadingRow;
    box.left = 1;
    box.width = kWidth;
    // As many rows as there are sets, so the whole list is in view at once.
    box.visible = kStdSetCount;
    box.lines = kStdSetCount;
    box.columns = 2;
    box.column_at[kTitleCell] = kTitleColumn;
    box.column_at[kRecurCell] = kRecurColumn;
    box.mode = ScrollMode::Cell;
    box.column = kTitleCell;
    box.line = line;
    box.active = true;
    box.framed = false;
    box.title = " Today is " + trim(date_text(date_today(), kDateStyleLong)) + " ";
    box.draw_line = draw_set_line;
    box.key_hook = on_key;
    box.char_hook = on_character;
    // The hooks and draw_set_line cast this back to ListScreen, so it must point to one.
    box.owner = &screen;
}

// Shows the list until the user leaves it or picks an action that leaves it;
// answers that action (None for leaving).
Action show_list(ListScreen& screen, int& line) {
    clear_screen();
    recount_std_sets(screen.sets);
    set_up_box(screen, line);
    screen.done = false;
    screen.pending = Action::None;
    scroll_register(screen.box);
    draw_frame(screen.box);
    place_buttons(screen);
    show_list_button(screen);
    scroll_draw(screen.box);
    // The earlier mode is kept and put back once the list ends.
    const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    scroll_run(screen.box, screen.done);
    set_mouse_mode(mouse_mode);
    remove_buttons(screen);
    scroll_drop(screen.box);
    // Hands the current line back, so that the caller acts on that set and the next call opens
    // there.
    line = screen.box.line;
    return std::exchange(screen.pending, Action::None);
}

void write_changed_sets(StdSets& sets) {
    for (int number = 1; number <= kStdSetCount; ++number) {
        StdSet& set = sets[static_cast<std::size_t>(number - 1)];
        if (!set.changed) continue;
        // A set that could not be written stays marked and is tried again at the next call.
        if (write_std_set(number, set)) set.changed = false;
    }
}

}  // namespace

void standard_transactions() {
    if (!memory_allows(sizeof(ListScreen))) {
        report_error("Insufficient free memory to load standard transactions.");
        return;
    }
    ListScreen screen;
    busy_start("Loading Standard Transactions");
    const bool loaded = read_std_sets(screen.sets);
    busy_done();
    if (!loaded) return;
    the_screen = &screen;
    int line = 1;
    for (;;) {
        const Action action = show_list(screen, line);
        // Leaving the list returns None, which ends the loop.
        if (!leaves_list(action)) break;
        clear_screen();
        if (action == Action::Use) use_std_set(screen.sets, line);
        if (action == Action::Add) add_to_std_set(screen.sets, line);
        if (action == Action::Edit) edit_std_set(line);
        write_changed_sets(screen.sets);
    }
    // Catches titles, recurrences, clones and deletions changed since the last write, when the
    // user leaves straight from the list.
    write_changed_sets(screen.sets);
    the_screen = nullptr;
}

}  // namespace velkor
