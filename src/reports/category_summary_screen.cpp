/*
 * Runs an interactive screen that moves between three category lists and a window of overall
 * totals, after asking for the kind of amounts and the period. One SummaryScreen lives through the
 * whole visit: each pass of the main loop draws the current view, waits until a key or button sets
 * an action, takes the view down and then carries the action out. The list views hand control to
 * the scroll box, which calls back into the hooks here, while the totals window fetches its keys
 * itself. Button callbacks reach the screen through a file-level pointer, which has to be set
 * before a view opens.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "context/messages.h"
#include "queries/category_table.h"
#include "queries/comparison_lines.h"
#include "queries/report_period.h"
#include "reports/category_summary.h"
#include "reports/report_questions.h"
#include "session/screen_session.h"
#include "ui/alerts.h"
#include "ui/calculator_hook.h"
#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/screen.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_box.h"
#include "ui/scroll_registry.h"
#include "ui/windows.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kStatusRow = 24;
constexpr int kLastListRow = 23;
constexpr int kButtonColumn = 66;
constexpr int kButtonWidth = 14;
constexpr int kFirstButtonRow = 3;
constexpr int kButtonSpacing = 3;
constexpr const char* kKindPrompt = "Display actual, budget or comparison category amounts? ";
constexpr const char* kAmountsPrompt =
    "Strike <Enter> to view/edit data associated with highlighted amount.";
constexpr const char* kButtonsPrompt =
    "Use cursor keys to scroll around and buttons on the right for other functions.";

enum class View { Expenses, Incomes, Accounts, Summary };
enum class Action { None, Jump, Incomes, Expenses, Accounts, Summary, AmountKind, Period, Quit };
// These values index both kButtons and SummaryScreen::buttons, so the order here and the order of
// kButtons must stay the same. kButtonCount stays last because it gives their size.
enum Button {
    ViewButton,
    IncomesButton,
    ExpensesButton,
    AccountsButton,
    SummaryButton,
    KindButton,
    PeriodButton,
    QuitButton,
    kButtonCount
};

struct ButtonSpec {
    const char* label;
    Action action;
};

constexpr std::array<ButtonSpec, kButtonCount> kButtons{{{" View...  ", Action::Jump},
                                                         {" Incomes  ", Action::Incomes},
                                                         {" Expenses ", Action::Expenses},
                                                         {" Accounts ", Action::Accounts},
                                                         {" Summary  ", Action::Summary},
                                                         {"Act/Bud...", Action::AmountKind},
                                                         {"Period... ", Action::Period},
                                                         {"Quit", Action::Quit}}};

// Where the cursor stood in a list, kept while the screen is open.
struct ListPlace {
    int first = 1;
    int line = 1;
    int column = 1;
};

// State for one visit. `amounts_mode` tells whether the cursor is on the amounts or the user is
// working with the buttons, and it survives a change of view. `places` has one entry for each list
// view; Summary would index past its end, which the main loop prevents by sending that view to
// run_summary.
struct SummaryScreen {
    View view = View::Expenses;
    bool amounts_mode = true;
    ScrollBox box;
    // Gadget ids, where 0 marks a button that is not on the screen.
    std::array<int, kButtonCount> buttons{};
    std::array<ListPlace, 3> places;
    Action action = Action::None;
    int first_row = 0;  // the screen row of the list's first line
};

// Button callbacks receive just a GadgetHit, so they find the screen here. It points at a local
// variable of view_cash_flow_summary and is null outside that call.
SummaryScreen* open_screen = nullptr;

bool comparison() { return report_state().comparison; }
bool budget_amounts() { return report_state().kind == AmountKind::Budget; }
int list_width() { return comparison() ? kComparisonWidth : kSingleWidth; }

ItemKind kind_of(View view) {
    return view == View::Incomes    ? ItemKind::Incomes
           : view == View::Accounts ? ItemKind::Accounts
                                    : ItemKind::Expenses;
}

// A view leaves out the button that leads to itself. Summary also drops View and Act/Bud, which
// share the default case with its own button, and so keeps five of the eight.
bool shown_in(Button button, View view) {
    switch (button) {
        case IncomesButton:
            return view != View::Incomes;
        case ExpensesButton:
            return view != View::Expenses;
        case AccountsButton:
            return view != View::Accounts;
        case PeriodButton:
        case QuitButton:
            return true;
        default:
            return view != View::Summary;
    }
}

// The report position of a list cell.
int position_at(int line, int column) {
    return comparison() ? line : kItemsPerSingleRow * (line - 1) + column;
}

// The screen column, from the box's left edge, of a cell's amount.
int cell_offset(int column) {
    // Offsets count from 1: 12 and 30 for the two amounts of a comparison, 12 and 42 for the two
    // items of a single row. draw_list_line cuts its text at the same places, so they must agree
    // with the layout that category_table_line produces.
    if (comparison()) return column == 1 ? 12 : 30;
    return 30 * (column - 1) + 12;
}

SummaryScreen& screen_of(ScrollBox& box) { return *static_cast<SummaryScreen*>(box.owner); }

void draw_list_line(ScrollBox& box, int line, int row, int column, int attr) {
    const ItemKind kind = kind_of(screen_of(box).view);
    const std::string text = category_table_line(report_state(), kind, line);
    put_str(row, column, static_cast<std::uint8_t>(attr), text);
    if (!box.active || line != box.line) return;
    const int offset = cell_offset(box.column);
    // The highlighted cell is painted over the finished line, ten characters wide; offset 30 takes
    // the text from index 29. The line must reach that far, because substr throws when its start
    // lies beyond the end.
    put_str(row, column + offset - 1, scroll_current_attr(), text.substr(offset - 1, 10));
}

bool cell_selectable(ScrollBox& box, int line, int column) {
    return position_at(line, column) <= last_defined_position(kind_of(screen_of(box).view));
}

// The prompt line, which is also the help that F1 shows.
void show_prompt(SummaryScreen& screen) {
    screen.box.help = screen.amounts_mode ? kAmountsPrompt : kButtonsPrompt;
    put_str(kStatusRow, 1, role_attr(role::Highlight), fit(screen.box.help, kScreenCols));
}

// `active` decides in draw_list_line whether the cell highlight is painted, so it has to change
// before the redraw.
void set_mode(SummaryScreen& screen, bool amounts) {
    screen.amounts_mode = amounts;
    screen.box.active = amounts;
    screen.box.mode = amounts ? ScrollMode::Cell : ScrollMode::Line;
    scroll_draw(screen.box);
    show_prompt(screen);
}

// Ends a running list: the action tells the main loop what to do next and the flag stops
// scroll_run. The flag pointer must not be null, so a caller that may run outside a list has to
// test it first, as press_button does.
void finish(SummaryScreen& screen, Action action) {
    screen.action = action;
    *screen.box.done = true;
}

// F1 over the amounts: the help with a way to leave the amounts as Esc does.
void show_amounts_help(SummaryScreen& screen) {
    const OptionResult answer = option_window(0, kRequestEscape, "", kCentred, kCentred,
                                              kAmountsPrompt, {}, "Q-cancel edit request");
    if (answer.request == kRequestEscape) set_mode(screen, false);
}

// Esc works in two steps, first from the amounts to the buttons and then out of the screen. Enter
// jumps while the amounts are active; the remaining characters beep.
void on_character(ScrollBox& box, int key_class, char) {
    SummaryScreen& screen = screen_of(box);
    if (key_class == key::Esc) {
        if (screen.amounts_mode) return set_mode(screen, false);
        return finish(screen, Action::Quit);
    }
    if (key_class == key::Enter && screen.amounts_mode) return finish(screen, Action::Jump);
    beep();
}

// True leaves the key to the box, false means it was dealt with here. Over the amounts, F1 opens
// the help that can also leave them, and a key that is not in the switch brings a reminder instead
// of being passed on.
bool on_key(ScrollBox& box, int key_class) {
    if (key_class == key::Help && screen_of(box).amounts_mode) {
        show_amounts_help(screen_of(box));
        return false;
    }
    switch (key_class) {
        case key::Up:
        case key::Down:
        case key::Left:
        case key::Right:
        case key::Tab:
        case key::ShiftTab:
        case key::PgUp:
        case key::PgDn:
        case key::Home:
        case key::End:
        case key::Button:
        case key::Help:
        case key::F2:
            return true;
    }
    if (screen_of(box).amounts_mode) {
        show_message(0,
                     "Strike <Enter> key to edit amount; ALT-key combinations to select "
                     "buttons.");
        return false;
    }
    return true;
}

bool press_button(const GadgetHit& hit) {
    SummaryScreen& screen = *open_screen;
    for (int i = 0; i < kButtonCount; ++i) {
        if (screen.buttons[i] != hit.gadget) continue;
        const Action action = kButtons[i].action;
        // With the amounts inactive there is no highlighted cell to jump from, so the first press
        // of View activates them and a second one jumps.
        if (action == Action::Jump && !screen.amounts_mode) {
            set_mode(screen, true);
        } else if (action == Action::Quit && screen.amounts_mode && screen.view != View::Summary) {
            // Quit over the amounts steps back to the buttons, like Esc. The test for Summary is
            // needed because `amounts_mode` keeps its value there although no amounts can be
            // selected, and Quit must then leave at once.
            set_mode(screen, false);
        } else if (screen.box.done) {
            // run_list clears `done` when a list ends, so a non-null pointer here means that a
            // list is running and can be stopped.
            finish(screen, action);
        } else {
            screen.action = action;  // the Summary window waits on its own
        }
    }
    return true;
}

void show_buttons(SummaryScreen& screen) {
    int row = kFirstButtonRow;
    for (int i = 0; i < kButtonCount; ++i) {
        if (!shown_in(static_cast<Button>(i), screen.view)) continue;
        screen.buttons[i] = add_button(row, kButtonColumn, kGadgetActive, kButtons[i].label,
                                       kButtonWidth, press_button);
        // Hidden buttons take up no row: a list view fills rows 3 to 21 with seven buttons,
        // Summary rows 3 to 15 with five.
        row += kButtonSpacing;
    }
}

void remove_buttons(SummaryScreen& screen) {
    for (int& button : screen.buttons) {
        if (button) remove_gadget(button, false);
        button = 0;
    }
}

std::string today_full() { return date_text(date_today(), kDateStyleFull); }

void set_up_list(SummaryScreen& screen) {
    const ItemKind kind = kind_of(screen.view);
    // At least one line even when there are no items, so that clamping a remembered line to this
    // count in run_list cannot give 0.
    const int rows = std::max(1, category_table_rows(report_state(), kind));
    const int visible = std::min(rows, comparison() ? 18 : 20);
    const int inner = 1 + visible + (comparison() ? 1 : 0);
    // Centres the frame in rows 1 to 23. A full single list has 20 lines, so inner is 21 and the
    // frame starts at 1 + 0 / 2 = 1; with 5 lines inner is 6 and it starts at 1 + 15 / 2 = 8. The
    // extra inner row of a comparison holds the totals.
    const int frame_top = 1 + (kLastListRow - (inner + 2)) / 2;
    ScrollBox& box = screen.box;
    box = ScrollBox{};
    box.top = frame_top + 1;  // the heading row, just above the first line
    box.left = 1;
    box.width = list_width();
    box.visible = visible;
    box.lines = rows;
    box.columns = comparison() ? 2 : kItemsPerSingleRow;
    box.column_at[1] = cell_offset(1);
    box.column_at[2] = cell_offset(2);
    box.mode = ScrollMode::Cell;
    box.active = true;
    box.framed = false;  // the frame drawn here also holds the heading and totals
    box.draw_line = draw_list_line;
    box.selectable = cell_selectable;
    box.char_hook = on_character;
    box.key_hook = on_key;
    // The hooks get nothing but the box and recover the screen from this pointer, so it must be
    // set before the first draw.
    box.owner = &screen;
    box.title = category_table_title(report_state(), kind);
    box.footer = comparison() ? " * not included in totals " : "";
    screen.first_row = box.top + 1;

    // A copy with the frame's own top and height lets scroll_frame enclose the heading and totals,
    // while the live box keeps scrolling just the lines between them.
    ScrollBox outline = box;
    outline.top = frame_top;
    outline.visible = inner;
    outline.framed = true;
    scroll_frame(outline);
    put_str(frame_top + 1, 2, role_attr(role::Frame), category_table_heading(report_state(), kind));
    if (comparison())
        put_str(screen.first_row + visible, 2, role_attr(role::Frame), comparison_row(kind, 0));
}

// Runs one list view until a button or key leaves it.
void run_list(SummaryScreen& screen) {
    clear_screen();
    set_up_list(screen);
    ListPlace& place = screen.places[static_cast<int>(screen.view)];
    ScrollBox& box = screen.box;
    scroll_register(box);
    box.first = std::min(place.first, box.lines);
    scroll_set_current(box, std::min(place.line, box.lines), place.column);
    box.active = screen.amounts_mode;
    box.mode = screen.amounts_mode ? ScrollMode::Cell : ScrollMode::Line;
    scroll_draw(box);
    if (box.lines > box.visible)
        scroll_bar_add(box, box.top + 1, box.visible, box.left + box.width + 1);
    show_buttons(screen);
    show_prompt(screen);
    bool done = false;
    // Cleared before the wait, so that a list ending without finish leaves None, which the main
    // loop treats like Quit.
    screen.action = Action::None;
    scroll_run(box, done);
    // The cursor is saved here because the next set_up_list wipes the box.
    place = {box.first, box.line, box.column};
    remove_buttons(screen);
    scroll_bar_remove(box);
    scroll_drop(box);
    // The flag is a local variable about to disappear, and the null pointer switches press_button
    // over to the way the Summary window works.
    box.done = nullptr;
}

// Position 0 of each kind supplies its total, and `base` picks the actual or the budget figure.
// Amounts for accounts count as outgoing: income 3000, expense 2200 and account 500 leave a cash
// flow of 300. The block takes five rows starting at `row`.
void summary_block(int window, int row, int base) {
    const MoneySum income = (*report_item(ItemKind::Incomes, 0).amounts)[base];
    const MoneySum expense = (*report_item(ItemKind::Expenses, 0).amounts)[base];
    const MoneySum account = (*report_item(ItemKind::Accounts, 0).amounts)[base];
    const std::string lines[] = {
        fit("Income:", 9) + money_text(income, "$#######.##"),
        fit("Expense:", 9) + money_text(expense, "$#######.##"),
        fit("Account:", 9) + money_text(account, "$#######.##"), "          ----------",
        fit("CashFlow:", 9) + money_text(income - expense - account, "$#######.##")};
    for (const std::string& line : lines)
        window_title(window, row++, role_attr(role::Interior), line);
}

// The Summary window, until one of its buttons or Esc.
void run_summary(SummaryScreen& screen) {
    clear_screen();
    const int window = open_window(3, 19, 20, 36, true);
    if (window == 0) {
        // Without a window there is nothing to wait in, so the whole screen closes.
        screen.action = Action::Quit;
        return;
    }
    const int attr = role_attr(role::Interior);
    window_title(window, 1, attr, "Category summary for " + report_state().period_label);
    window_title(window, 2, attr, today_full());
    window_title(window, 4, attr, "Actual");
    summary_block(window, 6, kActualBase);
    window_title(window, 12, attr, "Budget");
    summary_block(window, 14, kBudgetBase);
    show_buttons(screen);
    screen.action = Action::None;
    // A button sets the action through press_button and the loop condition then ends the wait. The
    // Button key itself is passed over without a beep.
    while (screen.action == Action::None) {
        const Key key = get_key(true);
        if (key.key_class == key::Esc)
            screen.action = Action::Quit;
        else if (key.key_class == key::F2)
            run_calculator();
        else if (key.key_class == key::Help)
            option_notice(kButtonsPrompt);
        else if (key.key_class != key::Button)
            beep();
    }
    remove_buttons(screen);
    close_window(window, false);
}

void jump(SummaryScreen& screen) {
    const ItemKind kind = kind_of(screen.view);
    const ScrollBox& box = screen.box;
    // In a single list both columns hold the same kind of amount, so the report state decides. In
    // a comparison the column does: 1 is actual, 2 is budget. The box still holds the cursor of
    // the list that has just closed.
    const bool budget = budget_amounts() || (comparison() && box.column == 2);
    jump_from_amount(kind, position_at(box.line, box.column), budget);
}

// Asks again which amounts to show; the period stays.
void ask_kind_again() {
    // Copied before the question, because the answer is written into the same report state. The
    // totals must be recomputed after the months are back, or they could belong to other months.
    const ReportMonths months = report_state().months;
    if (!ask_amount_kind(kKindPrompt, true, false)) return;
    report_state().months = months;
    recompute_report_totals(report_state());
}

}  // namespace

void view_cash_flow_summary() {
    // Cancelling either question returns before any view opens.
    if (!ask_amount_kind(kKindPrompt, true, false)) return;
    if (!ask_period()) return;
    SummaryScreen screen;
    open_screen = &screen;
    // The view is drawn afresh on each pass, so the cases below need no redraw of their own; after
    // a jump or a question the same view comes back with the current totals.
    for (bool open = true; open;) {
        if (screen.view == View::Summary)
            run_summary(screen);
        else
            run_list(screen);
        switch (screen.action) {
            case Action::Jump:
                jump(screen);
                break;
            case Action::Incomes:
            case Action::Expenses:
            case Action::Accounts:
            case Action::Summary:
                screen.view = screen.action == Action::Incomes    ? View::Incomes
                              : screen.action == Action::Accounts ? View::Accounts
                              : screen.action == Action::Summary  ? View::Summary
                                                                  : View::Expenses;
                break;
            case Action::AmountKind:
                ask_kind_again();
                break;
            case Action::Period:
                // The result can be ignored: a cancelled question leaves the old period in place
                // and the view simply returns.
                ask_period();
                break;
            case Action::Quit:
            case Action::None:
                open = false;
                break;
        }
    }
    open_screen = nullptr;
    clear_screen();
}

}  // namespace velkor
