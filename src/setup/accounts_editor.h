#pragma once

namespace velkor {

// The grid in which the user defines the register's accounts: names,
// confirmed balances and dates, the cash-flow and auto-confirm flags, last
// check numbers and the order of the list. It works on the ledger's account
// table directly and saves the changed records and the header when it
// closes. With `save_screen` the area under it is saved and put back.
// The cursor starts on the first position, or on the name of
// `new_entry_position` when it is given, ready for a new account to be named
// there. Answers the user position of the account named last while it was
// open, or 0.
int accounts_editor(int top, int height, bool save_screen, int new_entry_position = 0);

}  // namespace velkor
