#include "context/run_context.h"

#include <gtest/gtest.h>

#include "values/calendar.h"
#include "values/today.h"

namespace velkor {
namespace {

// A context made inside another's life is the one in use until it ends; then
// the other is back with its preferences, today and remembered date as they
// were.
TEST(RunContextTest, AnInnerContextLeavesTheOuterOneAsItWas) {
    RunContext outer;
    preferences().month_first_dates = false;
    preferences_unsaved() = true;
    remembered_date() = RememberedDate{4, 1990};
    set_program_today(date_encode(1990, 4, 9));
    const DayDate outer_today = date_today();
    {
        RunContext inner;
        EXPECT_EQ(&run_context(), &inner);
        EXPECT_TRUE(preferences().month_first_dates);
        EXPECT_FALSE(preferences_unsaved());
        EXPECT_EQ(remembered_date().year, -1);
        preferences().month_first_dates = true;
        set_program_today(date_encode(2001, 1, 1));
    }
    EXPECT_EQ(&run_context(), &outer);
    EXPECT_FALSE(preferences().month_first_dates);
    EXPECT_TRUE(preferences_unsaved());
    EXPECT_EQ(remembered_date().month, 4);
    EXPECT_EQ(date_today(), outer_today);
}

}  // namespace
}  // namespace velkor
