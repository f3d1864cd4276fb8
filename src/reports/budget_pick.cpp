/*
 * Lets the user choose a category or an account from a list and turns the choice into one user
 * index. The list, its buttons and the loop around them talk through a remembered state: a button
 * notes what it wants and then queues a key that ends the list, and the loop reads the notes
 * afterwards. It then returns the pick, shows the other list, opens an editor to define an item,
 * or gives up with 0. Because that state outlives a run, the notes are cleared before each
 * showing.
 */
#include "reports/budget_pick.h"

#include <array>
#include <string>

#include "session/screen_session.h"
#include "setup/accounts_editor.h"
#include "setup/categories_editor.h"
#include "setup/ledger_pick_source.h"
#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/pick_list.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kButtonRow = 23;
constexpr int kEditorTop = 3;
constexpr int kEditorHeight = 20;

enum class PickAction { None, Switch, Define };

// What the pick screen remembers between runs, and what its buttons asked for.
struct PickMemory {
    BudgetKind kind = BudgetKind::Categories;
    // Element 0 is the category list and element 1 the account list, so each keeps its own
    // position while the user switches between them.
    std::array<PickList, 2> lists;
    PickAction action = PickAction::None;
    int picked = 0;

    PickMemory() {
        lists[0].kind = PickKind::Categories;
        lists[0].title = " Pick Category to Budget ";
        lists[0].columns = 2;
        lists[1].kind = PickKind::Accounts;
        lists[1].title = " Pick Account to Budget ";
        for (PickList& list : lists) {
            list.source = &ledger_pick_source();
            list.top = 3;
            list.rows = 16;
            list.type_ahead = pick_match_name;
        }
    }
};

PickMemory& memory() { return screen_session().remembered<PickMemory>(); }

PickList& list_of(BudgetKind kind) { return memory().lists[kind == BudgetKind::Accounts ? 1 : 0]; }

// Incomes and expenses share one list, so a number alone is ambiguous: expense 7 becomes 1007,
// while income 7 stays 7. The table is read from the entry under the list's cursor, so this must
// run while the cursor is still on the picked entry.
int user_index_of(const PickList& list, int number) {
    if (list.kind == PickKind::Accounts) return number;
    const PickEntry* entry = pick_entry_at(list.grid, list.box.line, list.box.column);
    if (entry && entry->table == PickKind::Expenses) return kExpenseUserBase + number;
    return number;
}

bool take_pick(PickList& list, std::string_view, int number) {
    memory().picked = user_index_of(list, number);
    return false;
}

bool press_go(const GadgetHit&) {
    push_key(key::Enter, 0);
    return true;
}
bool press_switch(const GadgetHit&) {
    // The action is noted before Esc is queued; without it the loop would take the Esc for a plain
    // exit.
    memory().action = PickAction::Switch;
    push_key(key::Esc, 0);
    return true;
}
bool press_define(const GadgetHit&) {
    memory().action = PickAction::Define;
    push_key(key::Esc, 0);
    return true;
}
bool press_quit(const GadgetHit&) {
    push_key(key::Esc, 0);
    return true;
}

// One showing of the list for the remembered kind.
void show_pick_list(PickMemory& state) {
    clear_screen();
    const bool accounts = state.kind == BudgetKind::Accounts;
    std::array<int, 4> buttons{
        add_button(kButtonRow, 14, kGadgetActive, "Go", 0, press_go),
        add_button(kButtonRow, 25, kGadgetActive, accounts ? "Categories" : " Accounts ", 0,
                   press_switch),
        add_button(kButtonRow, 44, kGadgetActive, "Define...", 0, press_define),
        add_button(kButtonRow, 62, kGadgetActive, "Quit", 0, press_quit)};
    PickList& list = list_of(state.kind);
    list.paste = take_pick;
    // The earlier mouse mode is kept and put back once the list ends, and the buttons are removed,
    // so that neither outlasts this showing.
    const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    pick_list(list);
    set_mouse_mode(mouse_mode);
    for (int button : buttons)
        remove_gadget(button, false);
    clear_screen();
}

}  // namespace

int pick_budget_item(BudgetKind& kind) {
    PickMemory& state = memory();
    for (;;) {
        // A leftover pick or action from the showing before would otherwise be acted on again when
        // the user leaves with Esc.
        state.action = PickAction::None;
        state.picked = 0;
        show_pick_list(state);
        if (state.picked) {
            kind = state.kind;
            return state.picked;
        }
        if (state.action == PickAction::Switch) {
            state.kind =
                state.kind == BudgetKind::Accounts ? BudgetKind::Categories : BudgetKind::Accounts;
        } else if (state.action == PickAction::Define) {
            // With 0 as the current item, defining from the category list opens the expenses. When
            // nothing is named, the loop shows the list again.
            const int defined = define_budget_item(state.kind, 0);
            if (defined) {
                kind = state.kind;
                return defined;
            }
        } else {
            return 0;
        }
    }
}

BudgetKind remembered_budget_kind() { return memory().kind; }

int define_budget_item(BudgetKind kind, int current) {
    if (kind == BudgetKind::Accounts) return accounts_editor(kEditorTop, kEditorHeight, true);
    if (current > 0 && current <= kExpenseUserBase)
        return categories_editor(Side::Income, kEditorTop, kEditorHeight, true);
    // Only a real position is shifted: expense 3 gives 1003, but 0 must stay 0, since 1000 would
    // read as an income category.
    const int position = categories_editor(Side::Expense, kEditorTop, kEditorHeight, true);
    return position ? kExpenseUserBase + position : 0;
}

}  // namespace velkor
