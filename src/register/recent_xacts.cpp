/*
 * Keeps each account's fixed-size list of recent record numbers packed to the front, with 0
 * marking free places, and flags the account whenever the list changes.
 */
#include "register/recent_xacts.h"

#include <algorithm>

#include "register/ledger.h"

namespace velkor {

void remember_recent(int account, int record) {
    std::vector<Account>& accounts = ledger().accounts;
    if (account < 1 || account >= static_cast<int>(accounts.size())) return;
    auto& recent = accounts[account].recent;
    if (std::find(recent.begin(), recent.end(), record) != recent.end()) return;
    auto empty = std::find(recent.begin(), recent.end(), 0);
    if (empty == recent.end()) {
        // The shift frees the last place: a full list 4 7 9 that takes in 12 becomes 7 9 12.
        std::shift_left(recent.begin(), recent.end(), 1);
        empty = recent.end() - 1;
    }
    *empty = static_cast<std::int16_t>(record);
    accounts[account].changed = true;
}

void forget_recent(int account, int record) {
    std::vector<Account>& accounts = ledger().accounts;
    if (account < 1 || account >= static_cast<int>(accounts.size()) || record == 0) return;
    auto& recent = accounts[account].recent;
    auto end = std::remove(recent.begin(), recent.end(), record);
    if (end == recent.end()) return;
    // Removing 7 from 4 7 9 first leaves 4 9 9; zeroing the tail drops the stale copy.
    std::fill(end, recent.end(), 0);
    accounts[account].changed = true;
}

}  // namespace velkor
