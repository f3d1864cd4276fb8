#include "xacts/enter_transactions.h"

#include <cstdlib>

#include "xacts/enter_window.h"

namespace velkor {

namespace {

constexpr int kCarriedLines = 10;

// The last ten filed, undeleted transactions of a batch.
std::vector<std::int16_t> carried_lines(const std::vector<std::int16_t>& list) {
    std::vector<std::int16_t> carried;
    for (auto entry = list.rbegin(); entry != list.rend() && carried.size() < kCarriedLines;
         ++entry) {
        if (*entry > 0) carried.insert(carried.begin(), *entry);
    }
    return carried;
}

}  // namespace

void enter_new_transactions() {
    std::vector<std::int16_t> carried;
    for (;;) {
        EntryBatch batch;
        batch.line = static_cast<int>(carried.size()) + 1;
        const EnteredBatch entered = run_entry_window(batch, carried);
        if (entered.end != EntryEnd::Full) return;
        carried = carried_lines(entered.list);
    }
}

}  // namespace velkor
