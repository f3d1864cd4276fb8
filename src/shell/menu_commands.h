#pragma once

namespace velkor {

// The steps that menu items take on the bar before their Part's work.

// "Validate register file": after a caution, validates the register and
// saves it with an intermediate save.
void validate_register_command();

// "Accounts": the accounts editor, then an intermediate save so that the
// changed list is on disk.
void accounts_command();
// "Expenses" and "Incomes": the categories editor at that list, then an
// intermediate save.
void expenses_command();
void incomes_command();

// "Sort/Unsort Categories": asks how, with the last answer as the default.
void sort_categories_command();

// Whether the category report order is sorted now, and the answer that the
// next question offers first (1 to 4).
struct SortState {
    int last_answer = 2;  // "Descending order"
    bool sorted = false;
};
SortState& sort_state();

}  // namespace velkor
