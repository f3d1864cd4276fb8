/*
 * Lets the user build a selection of categories on an edit line, with a pick list and a row of
 * buttons to help, and plots the result until the user leaves. The line, the list and the button
 * ids sit in one TrendDialog that the session remembers, so the selection is still there for the
 * next plot. Buttons record an action and push a key that ends the field edit; the selection loop
 * then acts on what was recorded. A finished selection goes either to a plot with its table or, in
 * step mode, to one plot per category.
 */
#include <array>
#include <string>

#include "output/screen_print.h"
#include "register/ledger.h"
#include "reports/budget_item.h"
#include "reports/trend_plot.h"
#include "session/screen_session.h"
#include "setup/ledger_pick_source.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/pick_list.h"
#include "ui/prompts.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kLineRow = 19;
constexpr int kButtonRow = 22;
constexpr int kLineWidth = 68;
constexpr int kStepLineWidth = 10;
constexpr const char* kLinePrompt = "Categories: ";
constexpr const char* kStepPrompt = "Category from which to start stepping: ";
constexpr const char* kLineHelp = "Enter names or numbers of categories to plot.";

enum class Action { None, Go, Special, Clear, Range, Pick, Quit };
// These values index both kButtonSpecs and TrendDialog::buttons, so the specs must keep this
// order.
enum Button { GoButton, SpecialButton, ClearButton, RangeButton, PickButton, QuitButton, kButtons };

// `picking_label` takes the place of `label` while the pick list has the keyboard; the two differ
// just for Pick and Quit.
struct ButtonSpec {
    const char* label;
    const char* picking_label;
    int column;
    Action action;
};

constexpr std::array<ButtonSpec, kButtons> kButtonSpecs{
    {{"Go", "Go", 4, Action::Go},
     {"Special...", "Special...", 12, Action::Special},
     {"Clear", "Clear", 28, Action::Clear},
     {"Range :", "Range :", 39, Action::Range},
     {"Pick ", "Paste", 52, Action::Pick},
     {"Quit Plot ", "Quit Paste", 63, Action::Quit}}};

// What the dialog keeps for the run, and what its buttons asked for.
struct TrendDialog {
    std::string line;  // the typed selection, remembered between plots
    PickList list;
    std::array<int, kButtons> buttons{};
    Action action = Action::None;
    bool picking = false;

    TrendDialog() {
        list.source = &ledger_pick_source();
        list.kind = PickKind::Categories;
        list.title = " Plot Categories ";
        list.top = 3;
        list.rows = 13;
        list.columns = 2;
        list.type_ahead = pick_match_name;
    }
};

TrendDialog& dialog() { return screen_session().remembered<TrendDialog>(); }

bool press_button(const GadgetHit& hit) {
    TrendDialog& state = dialog();
    for (int i = 0; i < kButtons; ++i) {
        if (state.buttons[i] != hit.gadget) continue;
        if (state.picking) {
            // While picking, "Paste" pastes the highlighted name and "Quit
            // Paste" leaves the list; the others wait.
            if (i == PickButton) push_key(key::Enter, 0);
            if (i == QuitButton) push_key(key::Esc, 0);
            return true;
        }
        state.action = kButtonSpecs[i].action;
    }
    // The pushed key ends edit_field. The buttons other than Go send Esc, so edit_line has to look
    // at the recorded action before it may read an escape as a quit.
    push_key(state.action == Action::Go ? key::Enter : key::Esc, 0);
    return true;
}

void show_buttons(TrendDialog& state) {
    for (int i = 0; i < kButtons; ++i)
        state.buttons[i] = add_button(kButtonRow, kButtonSpecs[i].column, kGadgetActive,
                                      kButtonSpecs[i].label, 0, press_button);
}

void remove_buttons(TrendDialog& state) {
    for (int& button : state.buttons) {
        if (button) remove_gadget(button, false);
        button = 0;
    }
}

// `picking` also changes what press_button does, from recording actions to sending keys to the
// list, so pick_names must switch it back once the list returns.
void label_buttons(TrendDialog& state, bool picking) {
    state.picking = picking;
    for (int i : {PickButton, QuitButton})
        set_button_label(state.buttons[i],
                         picking ? kButtonSpecs[i].picking_label : kButtonSpecs[i].label);
}

// The pick list's choice joins the line: after ", ", or straight after ":".
bool paste_name(PickList&, std::string_view name, int) {
    // "Food" followed by "Rent" becomes "Food, Rent", while "Food:" becomes "Food:Rent", which
    // completes a range begun with the Range button.
    std::string& line = dialog().line;
    const std::string kept = trim_right(line);
    if (kept.empty() || kept.back() == ':')
        line = kept + std::string(name);
    else
        line = kept + ", " + std::string(name);
    // Column 13 comes right after the twelve characters of kLinePrompt. The text is drawn here
    // because the field editor is not running while names are pasted.
    put_str(kLineRow, 13, role_attr(role::Field), fit(line, kLineWidth));
    return true;
}

void pick_names(TrendDialog& state) {
    label_buttons(state, true);
    state.list.paste = paste_name;
    pick_list(state.list);
    label_buttons(state, false);
}

// "Special...": the two totals join the line; stepping starts step mode.
bool choose_special(TrendDialog& state) {
    const OptionResult answer =
        option_window(1, kRequestEscape, {}, kCentred, kCentred, "Special selections",
                      {"all Incomes", "all Expenses", "Step thru categories"});
    if (answer.item == 3) return true;
    if (answer.item == 1 || answer.item == 2)
        paste_name(state.list, answer.item == 1 ? "all Incomes" : "all Expenses", 0);
    // Reached by a cancel as well as by the two totals; the caller stores this result, so either
    // one also ends step mode.
    return false;
}

// One edit of the line; the button or key that ended it is in `action`.
void edit_line(TrendDialog& state, bool stepping, std::string& text) {
    FieldSpec field;
    field.row = kLineRow;
    field.column = 1;
    field.prompt = stepping ? kStepPrompt : kLinePrompt;
    field.prompt_attr = role_attr(role::Normal);
    field.initial = fit(text, stepping ? kStepLineWidth : kLineWidth);
    // One past the last typed character, so that typing goes on where the text ends.
    field.cursor = static_cast<int>(trim_right(field.initial).size()) + 1;
    field.width = stepping ? kStepLineWidth : kLineWidth;
    field.permissions = kRequestEscape;
    field.help = kLineHelp;
    // Must be cleared before the edit. If it is still None afterwards, the keyboard ended the
    // edit: Enter then counts as Go and Esc as Quit.
    state.action = Action::None;
    int request = kRequestNone;
    std::string result;
    edit_field(field, result, request);
    if (state.action == Action::None)
        state.action = request == kRequestNone ? Action::Go : Action::Quit;
    // The text is handed back before ask_selection acts on the button, so Clear and Range change
    // what this edit returned.
    text = trim_right(result);
}

// The entries to plot, or an empty list when the user quit. Sets `stepping`
// when the selection is the starting category of step mode.
std::vector<TrendEntry> ask_selection(bool& stepping) {
    TrendDialog& state = dialog();
    stepping = false;
    std::string start;
    forget_printed_cells();
    clear_screen();
    const int list_window = show_pick_list(state.list);
    show_buttons(state);
    std::vector<TrendEntry> chosen;
    // Each pass is one edit. The buttons other than Go and Quit change the text or the mode and
    // lead to another edit. Go leaves the loop once there are entries to plot; an error, an empty
    // selection or a typed step choice starts the next edit.
    for (;;) {
        // Step mode edits a text of its own, so typing the starting category does not overwrite
        // the remembered line.
        edit_line(state, stepping, stepping ? start : state.line);
        if (state.action == Action::Quit) break;
        if (state.action == Action::Clear) (stepping ? start : state.line).clear();
        if (state.action == Action::Range) state.line = trim_right(state.line) + ":";
        if (state.action == Action::Pick) pick_names(state);
        if (state.action == Action::Special) stepping = choose_special(state);
        if (state.action != Action::Go) continue;
        const TrendSelection selection = read_trend_selection(stepping ? start : state.line);
        if (!selection.error.empty()) {
            show_error(selection.error);
            continue;
        }
        if (!selection.warning.empty()) show_warning(selection.warning);
        if (selection.entries.empty()) {
            beep();
            continue;
        }
        if (!stepping && selection.entries.front().code == kTrendStep) {
            stepping = true;  // typed rather than chosen through "Special..."
            continue;
        }
        // `chosen` is filled nowhere else and the selection is not empty here, so an empty result
        // tells the caller that the user quit.
        chosen = selection.entries;
        break;
    }
    remove_buttons(state);
    if (list_window) close_window(list_window, false);
    return chosen;
}

std::vector<TrendEntry> one_category(int code) { return {TrendEntry{code, 1}}; }

// Plots each category in turn from `code`: Tab goes back, Esc or the end of
// the list stops.
void step_through(int code) {
    BudgetItem item;
    item.kind = BudgetKind::Categories;
    item.user_index = code;
    // The user index doubles as the loop condition: stepping stops when budget_neighbour gives 0.
    while (item.user_index) {
        std::string error;
        const std::vector<TrendEntry> entries = one_category(item.user_index);
        draw_trend_plot(entries, trend_series(entries, error));
        const PromptAnswer answer = wait_key_prompt(
            "Strike <TAB> to backup, <ESC> to quit, any other key to continue stepping",
            kRequestEscape | kRequestBackup);
        if (answer.code == kRequestEscape) return;
        item.user_index = budget_neighbour(item, answer.code == kRequestBackup ? -1 : 1);
    }
}

// The plot and, on request, the table; false when the user goes back to the menu.
bool plot_and_table(const std::vector<TrendEntry>& entries) {
    std::string error;
    const TrendSeries series = trend_series(entries, error);
    // An error is reported but does not stop the plot; whatever series came back is still drawn.
    if (!error.empty()) show_error(error);
    draw_trend_plot(entries, series);
    // Esc has two meanings here: at the plot it returns true and leads back to the selection,
    // after the table it returns false and ends the caller's loop.
    if (wait_key_prompt("Strike <ESC> to return to category screen, any other key to display table",
                        kRequestEscape)
            .code == kRequestEscape)
        return true;
    draw_trend_table(series);
    return wait_key_prompt("Strike <ESC> to return to menu, any other key to continue",
                           kRequestEscape)
               .code != kRequestEscape;
}

}  // namespace

void plot_trend_vs_budget() {
    // Done once with all months flagged, before a selection is read, so the totals cover the whole
    // year.
    recompute_totals(all_months());
    // The previous mode is kept and set again after the loop; both ways out of the loop pass that
    // line.
    const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    for (bool again = true; again;) {
        bool stepping = false;
        const std::vector<TrendEntry> entries = ask_selection(stepping);
        if (entries.empty()) break;
        // Codes from kTrendAllIncomes upwards are not stepped through; they get the plot and table
        // even in step mode. After stepping, `again` is still true and the selection opens once
        // more.
        if (stepping && entries.front().code < kTrendAllIncomes)
            step_through(entries.front().code);
        else
            again = plot_and_table(entries);
    }
    set_mouse_mode(mouse_mode);
    forget_printed_cells();
    clear_screen();
}

}  // namespace velkor
