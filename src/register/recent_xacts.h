#pragma once

namespace velkor {

// Adds a record number to an account's list of its latest transactions,
// oldest first, unless it is there already. A full list drops its oldest.
void remember_recent(int account, int record);

}  // namespace velkor
