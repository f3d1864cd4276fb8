#include "register/open_register.h"

#include <gtest/gtest.h>

#include "context/register_calendar.h"
#include "register/frequent_payees.h"

namespace velkor {
namespace {

// A register object made inside another's life is the one worked on until it
// ends; then the other is back as it was, its ledger, its calendar and its
// frequent-payee index untouched by what was done to the inner one.
TEST(OpenRegisterTest, AnInnerRegisterLeavesTheOuterOneAsItWas) {
    OpenRegister outer;
    ASSERT_TRUE(ledger_allocate(RegisterLimits{200, 15, 10, 40}));
    ASSERT_TRUE(ledger_allocate_payees());
    ledger().register_read = true;
    ledger().header.fiscal_year = 1991;
    ledger().header.fiscal_offset = 6;
    const FrequentPayeeIndex index;
    {
        OpenRegister inner;
        EXPECT_EQ(&open_register(), &inner);
        EXPECT_TRUE(ledger().accounts.empty());
        EXPECT_EQ(register_calendar().year, 0);
        EXPECT_EQ(inner.payee_index, nullptr);
        ASSERT_TRUE(ledger_allocate(RegisterLimits{100, 5, 5, 10}));
        ledger().header.fiscal_year = 2001;
    }
    EXPECT_EQ(&open_register(), &outer);
    EXPECT_EQ(ledger().accounts.size(), 16u);
    EXPECT_EQ(register_calendar().year, 1991);
    EXPECT_EQ(register_calendar().fiscal_offset, 6);
    EXPECT_EQ(outer.payee_index, &index);
    ledger_free();
}

}  // namespace
}  // namespace velkor
