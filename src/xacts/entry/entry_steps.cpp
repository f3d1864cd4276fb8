#include <string>

#include "register/ledger.h"
#include "register/name_lookup.h"
#include "setup/accounts_editor.h"
#include "setup/categories_editor.h"
#include "ui/alerts.h"
#include "values/text.h"
#include "xacts/entry/entry_machine.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {

namespace {

// Accounts and categories defined from the entry open their editor over the
// whole screen.
constexpr int kEditorTop = 1;
constexpr int kEditorHeight = 23;

constexpr const char* kFrequentHint = "L-list frequent xacts";

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

StepField EntryMachine::step_field(std::string prompt, std::string initial, int width) const {
    StepField field;
    field.prompt = std::move(prompt);
    field.initial = std::move(initial);
    field.width = width;
    field.backup = true;
    field.hint = kFrequentHint;
    field.edit_previous = batch_.line >= 2 || batch_.step != EntryStep::Account;
    return field;
}

// The accounts or categories editor on a new entry, with the paste lists'
// buttons out of its way; the position it leaves selected, or 0.
int EntryMachine::define_account() {
    hide_paste_buttons();
    const int position =
        accounts_editor(kEditorTop, kEditorHeight, true, new_entry_position(NameTable::Accounts));
    restore_paste_buttons();
    return position > 0 ? account_at(position) : 0;
}

int EntryMachine::define_category(bool income) {
    hide_paste_buttons();
    const Side side = income ? Side::Income : Side::Expense;
    const NameTable table = income ? NameTable::Incomes : NameTable::Expenses;
    const int position =
        categories_editor(side, kEditorTop, kEditorHeight, true, new_entry_position(table));
    restore_paste_buttons();
    return position > 0 ? category_at(side, position) : 0;
}

bool EntryMachine::ask_to_create(std::string_view what, std::string_view text) const {
    if (text.empty()) return ask_yes_no(0, "Create a new " + std::string(what) + "?", 0).yes;
    std::string capitalised(what);
    capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
    return ask_yes_no(0, capitalised + " " + quoted(text) + " is not defined. Create a new one?", 0)
        .yes;
}

}  // namespace velkor
