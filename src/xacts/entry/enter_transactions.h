#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkor {

// "Enter New Transactions": batches of up to 100 lines in the entry window
// until the user quits. After each batch the checks of its payments are
// offered for printing; a batch that ended full is followed by one that
// starts with its last ten transactions.
void enter_new_transactions();

// Entry batches as enter_new_transactions runs them, lines without an account
// taking `default_account` (0 for none) and a full batch followed by one that
// starts with its last `carried_count` transactions. After each batch, and
// its check offer, `after_batch` (when given) gets the record numbers the
// batch added.
using BatchHook = void (*)(const std::vector<std::int16_t>& added);
void enter_batches(int default_account, std::size_t carried_count, BatchHook after_batch);

}  // namespace velkor
