#include "register/layout.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(Layout, WorkedExampleOffsets) {
    const RegisterLimits limits{200, 15, 10, 40};
    EXPECT_EQ(account_offset(limits, 1), 22926);
    EXPECT_EQ(income_offset(limits, 1), 26436);
    EXPECT_EQ(income_offset(limits, 0), 26272);  // the header's category base
    EXPECT_EQ(expense_offset(limits, 1), 28076);
    EXPECT_EQ(record_area_offset(limits), 34636);
    EXPECT_EQ(expense_offset(limits, 41), 34636);
    EXPECT_EQ(record_offset(limits, 1), 34636);
    EXPECT_EQ(record_offset(limits, 3), 34636 + 140);
}

TEST(Layout, MonthIndexesLieBetweenFixedPartAndAccounts) {
    const RegisterLimits limits{200, 15, 10, 40};
    EXPECT_EQ(month_index_offset(limits, 14), 1480);
    EXPECT_EQ(month_index_capacity(limits, 14), 340);
    EXPECT_EQ(month_index_offset(limits, 0), 11698);
    EXPECT_EQ(month_index_offset(limits, 1), 11698 + 802);
    EXPECT_EQ(month_index_capacity(limits, 13), 200);
    // The last month index ends where the first account begins.
    EXPECT_EQ(month_index_offset(limits, 13) + 4 * 200 + 2, account_offset(limits, 1));
    // Raising N to 250 moves the accounts 2800 bytes up.
    EXPECT_EQ(account_offset(RegisterLimits{250, 15, 10, 40}, 1), 25726);
}

}  // namespace
}  // namespace velkor
