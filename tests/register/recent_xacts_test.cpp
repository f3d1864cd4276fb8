/*
 * Checks the list of ten recent record numbers kept with an account: repeated numbers, a full
 * list, and account numbers outside the table.
 */
#include "register/recent_xacts.h"

#include <gtest/gtest.h>

#include <vector>

#include "register/ledger.h"
#include "support/posting_register.h"

namespace velkor {
namespace {

using namespace posting_register;

class RecentXacts : public PostingRegisterTest {
  protected:
    static std::vector<int> recent() {
        const auto& slots = ledger().accounts[kChecking].recent;
        return {slots.begin(), slots.end()};
    }
};

TEST_F(RecentXacts, KeepsTheLatestTenOldestFirst) {
    remember_recent(kChecking, 7);
    remember_recent(kChecking, 9);
    remember_recent(kChecking, 7);  // already there
    EXPECT_EQ(recent(), (std::vector<int>{7, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(ledger().accounts[kChecking].changed);
    // Nine more numbers after 7 and 9 make eleven for ten slots, so the oldest, 7, drops out and
    // the rest move up.
    for (int record = 10; record <= 18; ++record)
        remember_recent(kChecking, record);
    EXPECT_EQ(recent(), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
}

TEST_F(RecentXacts, AnAccountOutsideTheTableIsLeftAlone) {
    // One number below the valid accounts and one above them.
    remember_recent(0, 7);
    remember_recent(kLimits.account_slots + 1, 7);
    EXPECT_EQ(ledger().accounts[0].recent[0], 0);
}

}  // namespace
}  // namespace velkor
