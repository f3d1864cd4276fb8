/*
 * Types into the limits form through a scripted screen and checks the limits handed back and the
 * messages shown, then checks the memory estimate as plain text. Values that are too low are
 * raised silently, while values that are too high are reported and must be typed again.
 */
#include "register_screens/limits_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using ::testing::ElementsAre;

TEST(LimitsForm, FieldsRaiseLowValuesAndRefuseHighOnes) {
    testing::ScreenHarness screen;
    KeyScript keys;
    // A refused number stays in its field, so it is erased with one Backspace per digit before the
    // next try.
    keys.type("1600\r").press(key::Backspace, 4).type("40\r");  // raised to 50
    keys.type("300\r").press(key::Backspace, 3).type("1\r");    // accounts raised to 2
    keys.type("600\r500\r");                                    // 1100 categories
    // 600 + 399 is exactly 999, the highest total accepted.
    keys.press(key::Backspace, 3).type("399\r").alt('G');
    ScreenAtWaits waits(screen, keys.strokes);
    RegisterLimits limits{200, 15, 10, 40};
    ASSERT_TRUE(limits_form(0, limits, true));
    EXPECT_EQ(limits.month_capacity, 50);
    EXPECT_EQ(limits.account_slots, 2);
    EXPECT_EQ(limits.income_slots, 600);
    EXPECT_EQ(limits.expense_slots, 399);
    const int raised = waits.first_wait_showing("Transactions per Month:  50");
    EXPECT_GE(raised, 0);
    EXPECT_THAT(screen.report_texts(),
                ElementsAre("Maximum transactions per month cannot exceed 1500.",
                            "Total number of accounts cannot exceed 250.",
                            "Total number of categories (Income + Expense) cannot exceed 999."));
}

TEST(LimitsForm, QuitHandsNothingBack) {
    testing::ScreenHarness screen;
    screen.type("900\r");
    screen.alt('Q');
    RegisterLimits limits{200, 15, 10, 40};
    EXPECT_FALSE(limits_form(0, limits, true));
    EXPECT_EQ(limits.month_capacity, 200);
}

TEST(MemoryEstimate, SplitsTheFreeMemoryBothWays) {
    // An account takes 216 bytes and a category 168. Categories alone: 100000 / 168 gives 595.
    // With all 235 missing accounts taking 50760, the remaining 49240 give 293.
    EXPECT_EQ(memory_estimate_text({200, 15, 10, 40}, 100000),
              "There is sufficient memory for an additional:\n\n595 categories and 0 "
              "accounts\nOR\n293 categories and 235 accounts etc.");
    const std::string sufficient =
        "There is sufficient free memory for the maximum number of accounts (250) and "
        "categories (999).";
    EXPECT_EQ(memory_estimate_text({200, 250, 499, 500}, 0), sufficient);
    // Exactly enough for the 235 accounts and 949 categories still missing, so the boundary counts
    // as sufficient.
    EXPECT_EQ(memory_estimate_text({200, 15, 10, 40}, 216 * 235 + 168 * 949), sufficient);
}

}  // namespace
}  // namespace velkor
