/*
 * Runs the screen where one item's monthly budgets are edited in a scroll box above a row of
 * buttons. budget_editor keeps the screen's state in a local BudgetScreen, and run_editor
 * alternates between scroll_run, which calls the callbacks, and act, which carries out the action
 * they stored. Buttons and Esc only store an action and end the box's run, so another item or
 * dialog is brought up outside it; a typed character is edited at once inside on_character.
 * Changed records are saved once, after the loop.
 */
#include "reports/budget_editor.h"

#include <array>
#include <string>

#include "register/register_save.h"
#include "reports/budget_entry.h"
#include "reports/budget_pick.h"
#include "reports/budget_rows.h"
#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/scroll_box.h"
#include "ui/scroll_registry.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kFrameTop = 2;
constexpr int kFrameLeft = 1;
// The buttons' frames end above the prompt row.
constexpr int kButtonRow = 22;
constexpr int kStatusRow = 24;
constexpr const char* kGridPrompt = "Enter new amount or single quote (') to copy amount above.";

enum class Action { None, Quit, Define, Previous, Next, Select, Restore };
// These values index both kButtons and BudgetScreen::buttons, so their order must be that of the
// kButtons entries.
enum Button { Define, Previous, Next, Select, Restore, Quit, kButtonCount };

struct ButtonSpec {
    const char* label;
    int column;
    Action action;
};

// A button takes its label's length plus 4 columns: "Define..." at 4 fills columns 4 to 16, and
// the next button starts at 19. A longer label may need the columns after it moved.
constexpr std::array<ButtonSpec, kButtonCount> kButtons{{{"Define...", 4, Action::Define},
                                                         {"Previous", 19, Action::Previous},
                                                         {"Next", 33, Action::Next},
                                                         {"Select...", 43, Action::Select},
                                                         {"Restore", 58, Action::Restore},
                                                         {"Quit", 71, Action::Quit}}};

// The box's owner pointer and open_screen both point at this object, so it must stay where it is
// until the box is dropped and open_screen is cleared.
struct BudgetScreen {
    BudgetItem item;
    ScrollBox box;
    // Gadget numbers by Button; 0 means the button is not on the screen.
    std::array<int, kButtonCount> buttons{};
    Action action = Action::None;
};

// The one budget screen open, for the buttons' callbacks.
BudgetScreen* open_screen = nullptr;

BudgetScreen& screen_of(ScrollBox& box) { return *static_cast<BudgetScreen*>(box.owner); }

void draw_budget_line(ScrollBox& box, int line, int row, int column, int attr) {
    const BudgetScreen& screen = screen_of(box);
    const std::string text = budget_line_text(screen.item, line);
    put_str(row, column, static_cast<std::uint8_t>(attr), text);
    // The whole line has been drawn in the line's colour; month lines then get their cell drawn
    // over it in a colour of its own. These two lines keep the plain one.
    if (line == kBudgetAllMonthsLine || line == kBudgetTotalsLine) return;
    const bool current = box.active && line == box.line;
    const int cell_attr = current ? scroll_current_attr() : role_attr(role::CurrentField);
    // Cell columns count from 1 and string positions from 0, hence the - 1.
    put_str(row, column + kBudgetCellColumn - 1, static_cast<std::uint8_t>(cell_attr),
            text.substr(kBudgetCellColumn - 1, kBudgetCellWidth));
}

// The totals line is computed, not entered, so the cursor cannot reach it; the "All months:" line
// can be edited.
bool budget_cell_selectable(ScrollBox&, int line, int) { return line < kBudgetTotalsLine; }

void show_grid_prompt() {
    put_str(kStatusRow, 1, role_attr(role::Highlight), fit(kGridPrompt, kScreenCols));
}

void remove_button(BudgetScreen& screen, Button which) {
    if (!screen.buttons[which]) return;
    remove_gadget(screen.buttons[which], false);
    screen.buttons[which] = 0;
    const std::string label = kButtons[which].label;
    // The frame takes the rows above and below the label, so three rows are blanked.
    for (int row = kButtonRow - 1; row <= kButtonRow + 1; ++row)
        put_str(row, kButtons[which].column, role_attr(role::Normal), spaces(label.size() + 4));
}

bool press_button(const GadgetHit& hit) {
    BudgetScreen& screen = *open_screen;
    // A gadget callback gets no screen, so the pressed button is found by its number in
    // open_screen. The box's run ends even without a match; the action is then still None and act
    // does nothing.
    for (int i = 0; i < kButtonCount; ++i) {
        if (screen.buttons[i] == hit.gadget) screen.action = kButtons[i].action;
    }
    *screen.box.done = true;
    return true;
}

void show_button(BudgetScreen& screen, Button which, bool shown) {
    if (!shown) return remove_button(screen, which);
    // A button already shown is left alone, so this can be called after every edit without adding
    // a second gadget.
    if (screen.buttons[which]) return;
    screen.buttons[which] = add_button(kButtonRow, kButtons[which].column, kGadgetActive,
                                       kButtons[which].label, 0, press_button);
}

void show_moving_buttons(BudgetScreen& screen) {
    // Previous and Next vanish at the ends of the item list, and Restore when there is nothing to
    // restore.
    show_button(screen, Previous, budget_neighbour(screen.item, -1) != 0);
    show_button(screen, Next, budget_neighbour(screen.item, 1) != 0);
    show_button(screen, Restore, budget_restorable(screen.item));
}

void on_character(ScrollBox& box, int key_class, char ch) {
    BudgetScreen& screen = screen_of(box);
    if (key_class == key::Esc) {
        screen.action = Action::Quit;
        *box.done = true;
        return;
    }
    // Key classes other than Char also open the cell, but with 0 as the first character, so
    // nothing is typed into it.
    int row = 0;
    int column = 0;
    scroll_cell_position(box, row, column);
    // The cell is drawn again also when the edit changed nothing, so that
    // no typed text stays in it.
    if (edit_budget_cell(screen.item, box.line, row, column, key_class == key::Char ? ch : 0))
        show_button(screen, Restore, budget_restorable(screen.item));
    scroll_draw(box);
    // The cell editor is given a hint of its own, so the grid's prompt is put back afterwards.
    show_grid_prompt();
}

void set_up_box(BudgetScreen& screen) {
    ScrollBox& box = screen.box;
    box = ScrollBox{};
    box.top = kFrameTop + 2;
    box.left = kFrameLeft;
    box.width = 78;
    // All lines are visible at once, so the grid has no need to scroll.
    box.visible = kBudgetTotalsLine;
    box.lines = kBudgetTotalsLine;
    box.line = 2;
    box.columns = 1;
    box.column_at[1] = kBudgetCellColumn;
    box.mode = ScrollMode::Cell;
    box.active = true;
    box.framed = false;  // the frame drawn here also encloses the headings
    box.draw_line = draw_budget_line;
    box.selectable = budget_cell_selectable;
    box.char_hook = on_character;
    box.owner = &screen;
}

// Frame, title, footer, headings and lines for the current item.
void draw_item(BudgetScreen& screen) {
    ScrollBox& box = screen.box;
    box.title = budget_title(screen.item);
    box.footer = item_counts_in_cash_flow(screen.item) ? "" : " (No-cash-flow Item) ";
    // The frame is drawn from a copy stretched two rows upwards, from row 4 to row 2, to take in
    // the headings; the box itself keeps its own rows for drawing and cursor.
    ScrollBox outline = box;
    outline.top -= 2;
    outline.visible += 2;
    outline.framed = true;
    scroll_frame(outline);
    for (int number = 1; number <= 2; ++number)
        put_str(kFrameTop + number, kFrameLeft + 1, role_attr(role::Frame),
                budget_heading(screen.item.kind, number));
    scroll_draw(box);
    show_moving_buttons(screen);
}

void bring_up_item(BudgetScreen& screen, BudgetKind kind, int user_index) {
    bring_up(screen.item, kind, user_index);
    draw_item(screen);
}

// Carries out what a button asked for; false when the editor is to end.
bool act(BudgetScreen& screen) {
    switch (screen.action) {
        case Action::Quit:
            return false;
        case Action::Previous:
        case Action::Next: {
            const int found = budget_neighbour(screen.item, screen.action == Action::Next ? 1 : -1);
            // Without a neighbour the current item stays.
            if (found) bring_up_item(screen, screen.item.kind, found);
            break;
        }
        case Action::Restore:
            restore_budget(screen.item);
            scroll_draw(screen.box);
            show_moving_buttons(screen);
            break;
        case Action::Select:
        case Action::Define: {
            // A local copy, so that the screen's item keeps its own kind unless the dialog returns
            // an item to bring up.
            BudgetKind kind = screen.item.kind;
            const int found = screen.action == Action::Select
                                  ? pick_budget_item(kind)
                                  : define_budget_item(kind, screen.item.user_index);
            recompute_totals(all_months());  // the editors may change cash-flow flags
            // Drawn again even when nothing was chosen; the footer then follows a cash-flow flag
            // that was changed.
            draw_item(screen);
            if (found) bring_up_item(screen, kind, found);
            break;
        }
        case Action::None:
            break;
    }
    return true;
}

void run_editor(BudgetScreen& screen) {
    const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    bool running = true;
    while (running) {
        show_grid_prompt();
        // Reset before each run, or a run that ends without a new action would repeat the last
        // one.
        screen.action = Action::None;
        bool done = false;
        scroll_run(screen.box, done);
        running = act(screen);
    }
    set_mouse_mode(mouse_mode);
}

}  // namespace

void budget_editor(BudgetKind kind, int item) {
    recompute_totals(all_months());
    if (item == 0) item = pick_budget_item(kind);
    // A cancelled pick or an item that does not exist ends here, before the screen is cleared or
    // any button added.
    if (item == 0 || !budget_item_exists(kind, item)) return;

    clear_screen();
    BudgetScreen screen;
    // Set before the first button is added, since press_button dereferences it; it is cleared only
    // after the last one is removed.
    open_screen = &screen;
    set_up_box(screen);
    scroll_register(screen.box);
    // These three stay for the whole session; draw_item shows or removes the others for each item.
    for (Button always : {Define, Select, Quit})
        show_button(screen, always, true);
    bring_up_item(screen, kind, item);
    run_editor(screen);

    for (int i = 0; i < kButtonCount; ++i)
        remove_button(screen, static_cast<Button>(i));
    scroll_drop(screen.box);
    open_screen = nullptr;
    save_changes();
    clear_screen();
}

void view_edit_budget() { budget_editor(remembered_budget_kind(), 0); }

}  // namespace velkor
