/*
 * Runs entry batches one after another until one ends other than full. Each pass places the entry
 * line just below the carried lines, runs the window, offers checks for what was added and, after
 * a full batch, picks the lines that open the next.
 */
#include "xacts/enter_transactions.h"

#include <algorithm>
#include <cstdlib>

#include "output/check_offer.h"
#include "xacts/enter_window.h"

namespace velkor {

namespace {

constexpr int kCarriedLines = 10;

// The last ten filed, undeleted transactions of a batch.
std::vector<std::int16_t> carried_lines(const std::vector<std::int16_t>& list) {
    std::vector<std::int16_t> carried;
    for (auto entry = list.rbegin(); entry != list.rend() && carried.size() < kCarriedLines;
         ++entry) {
        // Walking backwards and inserting at the front keeps the filed order: 5, -3, 7 gives 5, 7.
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

void enter_new_transactions() {
    std::vector<std::int16_t> carried;
    for (;;) {
        EntryBatch batch;
        batch.line = static_cast<int>(carried.size()) + 1;
        const EnteredBatch entered = run_entry_window(batch, carried);
        // Carried lines are left out here, because their checks were already offered after the
        // batch that entered them.
        offer_checks(added_lines(entered.list, carried));
        if (entered.end != EntryEnd::Full) return;
        carried = carried_lines(entered.list);
    }
}

}  // namespace velkor
