#pragma once

namespace velkor {

// Adds a record number to an account's list of its latest transactions,
// oldest first, unless it is there already. A full list drops its oldest.
void remember_recent(int account, int record);
// Takes a record number out of the account's list; the later ones move up.
void forget_recent(int account, int record);

}  // namespace velkor
