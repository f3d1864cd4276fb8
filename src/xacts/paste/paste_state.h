#pragma once

// The state the paste lists and the entry buttons share (not for other callers).

#include <array>
#include <string>

#include "transactions/entry_step.h"
#include "ui/pick_list.h"
#include "ui/scroll_box.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {

// What a button asked of the list or field running under it.
enum class ButtonAsk { Nothing, OpenList, Paste, FastPaste, QuitPaste };

struct PasteView {
    int window = 0;
    ScrollBox box;
    int row = 1;  // the remembered highlight
    int column = 1;
    int first_row = 1;
};

struct PasteState {
    bool buttons_open = false;
    bool hidden = false;
    bool edit_mode = false;
    EntryStep step = EntryStep::Account;
    int edit_column = 1;
    int account = 0;

    PasteListKind open = PasteListKind::None;  // the list on the screen
    bool paste_mode = false;                   // it runs its own key loop
    ButtonAsk ask = ButtonAsk::Nothing;
    PasteListKind asked_list = PasteListKind::None;

    PickList accounts;
    PickList categories;
    bool categories_expense = false;  // the side the Categories list was last opened for
    PasteView view;                   // the list shown while not pasting
    int frequent_row = 1, frequent_column = 1, frequent_first = 1;
    int recent_account = 0;  // whose list the Recent view shows

    std::array<int, 6> buttons{};  // Accounts, Categories, Recent, Frequent, Pick, Quit
};

PasteState& paste_state();

// The list area: rows 1 to (screen rows - 7) / 2.
constexpr int kPasteAreaLast = 9;

// Whether a list can paste into the field now entered or edited.
bool list_pastes_here(PasteListKind kind);

// The buttons' captions and states for the list and field now.
void update_paste_buttons();

// Closes the list shown for viewing and clears the list area.
void close_paste_view();

// The lists that do not come from the pick lists. The frequent payees run
// in paste mode from `start` (a place in sort order, -1 for the remembered
// one) and answer the entry chosen, or -1; `typed` goes on to the type-ahead.
int run_frequent_payees(int start, std::string_view typed);
void show_frequent_payees();
bool show_recent_xacts();  // false when there is nothing to show (reported)

}  // namespace velkor
