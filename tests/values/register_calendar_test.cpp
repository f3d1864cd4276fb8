/*
 * Checks that the calendar taken from the open ledger gives the register's year and fiscal offset
 * once a register has been read, and zeros before that.
 */
#include "context/register_calendar.h"

#include <gtest/gtest.h>

#include "register/ledger.h"
#include "values/today.h"

namespace velkor {
namespace {

TEST(RegisterCalendarOfTheLedger, ReadsTheLoadedRegistersYearAndOffset) {
    Ledger& open = ledger();
    // ledger() hands out shared state that outlives this test, so both changed parts are saved
    // here and restored below.
    const RegisterHeader saved_header = open.header;
    const bool saved_read = open.register_read;

    open.header.fiscal_year = 1991;
    open.header.fiscal_offset = 6;
    open.register_read = false;
    EXPECT_EQ(register_calendar().year, 0);
    EXPECT_EQ(register_calendar().fiscal_offset, 0);

    open.register_read = true;
    EXPECT_EQ(register_calendar().year, 1991);
    EXPECT_EQ(register_calendar().fiscal_offset, 6);
    EXPECT_EQ(register_year_or_today(), 1991);

    open.header = saved_header;
    open.register_read = saved_read;
}

}  // namespace
}  // namespace velkor
