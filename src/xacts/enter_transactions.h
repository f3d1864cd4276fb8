#pragma once

namespace velkor {

// "Enter New Transactions": batches of up to 100 lines in the entry window
// until the user quits. After each batch the checks of its payments are
// offered for printing; a batch that ended full is followed by one that
// starts with its last ten transactions.
void enter_new_transactions();

}  // namespace velkor
