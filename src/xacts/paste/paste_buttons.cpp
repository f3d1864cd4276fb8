/*
 * Shows the row of buttons that belongs to the paste lists and turns each press into a key, so
 * that buttons and keyboard drive the same loops. Presses that concern a list first leave their
 * request in the shared PasteState. The row can be hidden and restored while it stays open, which
 * the flags buttons_open and hidden keep track of. Labels and active states are worked out from
 * that state after a change of step, column or edit mode.
 */
#include <string>

#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "values/text.h"
#include "xacts/paste/paste_lists.h"
#include "xacts/paste/paste_state.h"

namespace velkor {

namespace {

constexpr int kButtonRow = 11;
// These values index both kButtons and the state's buttons, so the order must match the table
// below.
enum Button { kAccounts, kCategories, kRecent, kFrequent, kPick, kQuit };

// A button pressed over a list in paste mode ends the list's loop with Esc,
// or pastes with Enter; over a field it makes the list request.
void ask(ButtonAsk what, PasteListKind list) {
    PasteState& s = paste_state();
    s.ask = what;
    s.asked_list = list;
    if (s.paste_mode) {
        push_key(what == ButtonAsk::Paste || what == ButtonAsk::FastPaste ? key::Enter : key::Esc,
                 0);
    } else {
        push_key(key::CtrlL, 0);
    }
}

bool press_accounts(const GadgetHit&) {
    ask(ButtonAsk::OpenList, PasteListKind::Accounts);
    return true;
}

bool press_categories(const GadgetHit&) {
    ask(ButtonAsk::OpenList, PasteListKind::Categories);
    return true;
}

bool press_recent(const GadgetHit&) {
    ask(ButtonAsk::OpenList, PasteListKind::Recent);
    return true;
}

bool press_frequent(const GadgetHit&) {
    const PasteState& s = paste_state();
    // The same test decides in update_paste_buttons whether this button reads "Fast Paste"; the
    // two must stay alike, or the label would promise something else than the press does.
    if (s.paste_mode && s.open == PasteListKind::FrequentPayees && !s.edit_mode) {
        ask(ButtonAsk::FastPaste, PasteListKind::FrequentPayees);
    } else {
        ask(ButtonAsk::OpenList, PasteListKind::FrequentPayees);
    }
    return true;
}

bool press_pick(const GadgetHit&) {
    const PasteState& s = paste_state();
    // While pasting, this takes the entry from the open list; otherwise it asks for the list held
    // in s.open.
    if (s.paste_mode) {
        ask(ButtonAsk::Paste, s.open);
    } else {
        ask(ButtonAsk::OpenList, s.open);
    }
    return true;
}

bool press_quit(const GadgetHit&) {
    PasteState& s = paste_state();
    if (s.paste_mode) {
        ask(ButtonAsk::QuitPaste, PasteListKind::None);
    } else {
        push_key(key::Esc, 0);  // Esc on the entry, or on the Edit mode
    }
    return true;
}

struct ButtonSpec {
    int column;
    const char* caption;
    GadgetCallback press;
};

// Trailing blanks make a caption as long as the labels that replace it: "Pick " and "Paste" have 5
// characters, "Frequent  " and "Fast Paste" have 10.
constexpr ButtonSpec kButtons[] = {
    {2, "Accounts", press_accounts}, {15, "Categories", press_categories},
    {30, "Recent", press_recent},    {41, "Frequent  ", press_frequent},
    {56, "Pick ", press_pick},       {66, "Quit Enter", press_quit},
};

void add_buttons() {
    PasteState& s = paste_state();
    for (int b = 0; b < static_cast<int>(s.buttons.size()); ++b) {
        // Pick and Quit start inactive, and the update after the loop decides whether the present
        // step or mode allows them.
        const bool active = b < kPick;
        s.buttons[b] = add_button(kButtonRow, kButtons[b].column, active ? kGadgetActive : 0,
                                  kButtons[b].caption, 0, kButtons[b].press);
    }
    update_paste_buttons();
}

void remove_buttons() {
    PasteState& s = paste_state();
    for (int& button : s.buttons) {
        if (button != 0) remove_gadget(button, false);
        // 0 marks a slot without a gadget, so a slot already emptied is skipped the next time.
        button = 0;
    }
    for (int row = kButtonRow - 1; row <= kButtonRow + 1; ++row)
        put_str(row, 1, role_attr(role::Normal), spaces(80));
}

void set_active(int button, bool active) {
    if (active) {
        activate_gadget(button);
    } else {
        deactivate_gadget(button);
    }
}

}  // namespace

void open_paste_buttons(bool edit_mode) {
    PasteState& s = paste_state();
    close_paste_buttons();  // a row left open is replaced, not doubled
    // Both flags must be set before add_buttons, since update_paste_buttons returns at once for a
    // row that is closed or hidden.
    s.buttons_open = true;
    s.hidden = false;
    s.edit_mode = edit_mode;
    s.paste_mode = false;
    s.ask = ButtonAsk::Nothing;
    add_buttons();
}

void close_paste_buttons() {
    PasteState& s = paste_state();
    if (!s.buttons_open) return;
    close_paste_view();
    // A hidden row has already given up its gadgets and blanked its rows; doing it again would
    // wipe whatever is shown there now.
    if (!s.hidden) remove_buttons();
    s.buttons_open = false;
}

void hide_paste_buttons() {
    PasteState& s = paste_state();
    if (!s.buttons_open || s.hidden) return;
    close_paste_view();
    remove_buttons();
    s.hidden = true;
}

void restore_paste_buttons() {
    PasteState& s = paste_state();
    if (!s.buttons_open || !s.hidden) return;
    s.hidden = false;
    add_buttons();
}

void set_paste_edit_mode(bool edit_mode) {
    paste_state().edit_mode = edit_mode;
    update_paste_buttons();
}

// A list that a button asked for and nobody opened is not opened later, for
// another field.
void forget_unanswered_ask() {
    PasteState& s = paste_state();
    // In paste mode the request is meant for the list that is open, whose loop has yet to act on
    // it, so it is kept.
    if (!s.paste_mode) s.ask = ButtonAsk::Nothing;
}

void paste_step_changed(EntryStep step) {
    paste_state().step = step;
    forget_unanswered_ask();
    update_paste_buttons();
}

void paste_column_changed(int column) {
    paste_state().edit_column = column;
    forget_unanswered_ask();
    update_paste_buttons();
}

void update_paste_buttons() {
    const PasteState& s = paste_state();
    if (!s.buttons_open || s.hidden) return;
    const bool frequent_paste = s.paste_mode && s.open == PasteListKind::FrequentPayees;
    set_button_label(s.buttons[kFrequent],
                     frequent_paste && !s.edit_mode ? "Fast Paste" : kButtons[kFrequent].caption);
    set_button_label(s.buttons[kPick], s.paste_mode ? "Paste" : "Pick ");
    set_button_label(s.buttons[kQuit], s.paste_mode  ? "Quit Paste"
                                       : s.edit_mode ? "Quit Edit "
                                                     : "Quit Enter");
    // Outside paste mode, Pick needs a list that can paste into the present field. Quit then works
    // in edit mode or at the account step, the step where entry can be quit.
    set_active(s.buttons[kPick],
               s.paste_mode || (s.open != PasteListKind::None && list_pastes_here(s.open)));
    set_active(s.buttons[kQuit], s.paste_mode || s.edit_mode || s.step == EntryStep::Account);
}

}  // namespace velkor
