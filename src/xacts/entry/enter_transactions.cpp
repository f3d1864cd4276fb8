/*
 * Loops entry batches with a given default account, carry count and callback; the plain entry call
 * is the same loop with no default account, ten carried lines and no callback. Each pass hands the
 * added record numbers to the check offer, then to the callback, and only then decides whether to
 * go on.
 */
#include "xacts/entry/enter_transactions.h"

#include <algorithm>
#include <cstdlib>

#include "output/check_offer.h"
#include "xacts/entry/enter_window.h"

namespace velkor {

namespace {

constexpr std::size_t kCarriedLines = 10;

// The last filed, undeleted transactions of a batch, at most `count`.
std::vector<std::int16_t> carried_lines(const std::vector<std::int16_t>& list, std::size_t count) {
    std::vector<std::int16_t> carried;
    for (auto entry = list.rbegin(); entry != list.rend() && carried.size() < count; ++entry) {
        // Entries of zero or below do not count towards `count`, so the carry reaches further back
        // to fill it.
        if (*entry > 0) carried.insert(carried.begin(), *entry);
    }
    return carried;
}

// What a batch added to the lines it was given.
std::vector<std::int16_t> added_lines(const std::vector<std::int16_t>& list,
                                      const std::vector<std::int16_t>& carried) {
    std::vector<std::int16_t> added;
    for (std::int16_t entry : list) {
        if (std::find(carried.begin(), carried.end(), entry) == carried.end())
            added.push_back(entry);
    }
    return added;
}

}  // namespace

void enter_batches(int default_account, std::size_t carried_count, BatchHook after_batch) {
    std::vector<std::int16_t> carried;
    for (;;) {
        EntryBatch batch;
        batch.line = static_cast<int>(carried.size()) + 1;
        batch.default_account = default_account;
        const EnteredBatch entered = run_entry_window(batch, carried);
        const std::vector<std::int16_t> added = added_lines(entered.list, carried);
        offer_checks(added);
        // The callback also runs for the batch that ends the loop, and may get an empty list.
        if (after_batch) after_batch(added);
        if (entered.end != EntryEnd::Full) return;
        carried = carried_lines(entered.list, carried_count);
    }
}

void enter_new_transactions() { enter_batches(0, kCarriedLines, nullptr); }

}  // namespace velkor
