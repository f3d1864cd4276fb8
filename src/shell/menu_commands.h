#pragma once

namespace velkor {

// What menu items do on the bar around the screens they open.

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

}  // namespace velkor
