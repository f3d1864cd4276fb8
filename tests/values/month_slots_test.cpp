/*
 * Checks how day numbers are filed into the slots of a register year and how slots convert to
 * fiscal positions. A slot from 1 to 12 is the calendar month itself, whatever the fiscal start;
 * dates outside the year go to the previous or future slot, and pseudo-dates to the standard one.
 * The filing and conversion tests must set the fixture's calendar first, because the results
 * depend on it.
 */
#include "values/month_slots.h"

#include "value_fixture.h"
#include "values/month_names.h"

namespace velkor {
namespace {

using MonthSlots = ValueTest;

TEST_F(MonthSlots, CalendarFiscalYear) {
    calendar = RegisterCalendar{1989, 0};
    EXPECT_EQ(date_month_slot(date_encode(1989, 1, 1)), 1);
    EXPECT_EQ(date_month_slot(date_encode(1989, 12, 31)), 12);
    EXPECT_EQ(date_month_slot(date_encode(1988, 12, 31)), kSlotPrevious);
    EXPECT_EQ(date_month_slot(date_encode(1990, 1, 1)), kSlotFuture);
    EXPECT_EQ(date_month_slot(-4), kSlotStandard);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(slot_to_fiscal(slot), slot);
        EXPECT_EQ(fiscal_to_slot(slot), slot);
    }
}

TEST_F(MonthSlots, FiscalYearStartingInJuly) {
    calendar = RegisterCalendar{1988, 6};
    struct Case {
        CivilDate date;
        int slot;
    };
    // One calendar month can be inside or outside the year: August 1987 is slot 8, while August
    // 1988 is future.
    const Case cases[] = {
        {{1987, 8, 15}, 8}, {{1988, 8, 15}, kSlotFuture},   {{1987, 7, 1}, 7},
        {{1988, 6, 30}, 6}, {{1987, 6, 30}, kSlotPrevious}, {{1988, 7, 1}, kSlotFuture},
        {{1988, 1, 5}, 1},  {{1989, 1, 5}, kSlotFuture},    {{1986, 12, 1}, kSlotPrevious},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(date_month_slot(date_encode(c.date.year, c.date.month, c.date.day)), c.slot)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }

    // Offset 6 puts July first: slot 7 is fiscal month 1, and slot 1 is 1 + 6 = 7. Entry 0 is
    // filler, as the loop starts at 1.
    const int fiscal_of_slot[13] = {0, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_EQ(slot_to_fiscal(slot), fiscal_of_slot[slot]) << slot;
        EXPECT_EQ(fiscal_to_slot(fiscal_of_slot[slot]), slot) << slot;
    }
    EXPECT_EQ(slot_to_fiscal(kSlotFuture), kSlotFuture);
    EXPECT_EQ(fiscal_to_slot(kSlotStandard), kSlotStandard);
}

TEST_F(MonthSlots, SlotsBetweenFollowTheFiscalOrder) {
    calendar = RegisterCalendar{1988, 6};
    SlotList slots{};
    // Either order of the dates gives November 1987 to February 1988.
    int count = slots_between(date_encode(1988, 2, 10), date_encode(1987, 11, 3), slots);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(slots[0], 11);
    EXPECT_EQ(slots[1], 12);
    EXPECT_EQ(slots[2], 1);
    EXPECT_EQ(slots[3], 2);

    // Dates beyond both ends add the previous and future slots to the twelve months, making 14;
    // the standard slot is not part of a range.
    count = slots_between(date_encode(1980, 1, 1), date_encode(1999, 1, 1), slots);
    ASSERT_EQ(count, 14);
    const int whole[14] = {0, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 13};
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(slots[static_cast<size_t>(i)], whole[i]) << i;
}

TEST(MonthNames, ShortAndLongNames) {
    // The tables are indexed by slot, so the special slots have names at 0, 13 and 14.
    EXPECT_EQ(kMonthShortNames[0], "Prv");
    EXPECT_EQ(kMonthShortNames[9], "Sep");
    EXPECT_EQ(kMonthShortNames[13], "Nxt");
    EXPECT_EQ(kMonthShortNames[14], "Std");
    EXPECT_EQ(kMonthLongNames[0], "Previous Years");
    EXPECT_EQ(kMonthLongNames[12], "December");
    EXPECT_EQ(kMonthLongNames[13], "Future Years");
    EXPECT_EQ(kMonthLongNames[14], "Standard Xacts");
}

// Every day number a register can hold, and the damaged ones around them,
// is filed where its decoded calendar date belongs, for fiscal years that
// start in any month, at both ends of the typed years and between.
TEST_F(MonthSlots, EveryDayFiledByItsDecodedDate) {
    const RegisterCalendar calendars[] = {{1941, 0}, {1942, 11}, {1991, 0}, {1991, 3},
                                          {2029, 6}, {2030, 1},  {2099, 0}, {2099, 11}};
    for (const RegisterCalendar& c : calendars) {
        calendar = c;
        const int first_year = c.fiscal_offset > 0 ? c.year - 1 : c.year;
        // The range takes in pseudo-dates, zero and numbers too large for 16 bits.
        for (DayDate n = -20; n <= 70000; ++n) {
            const CivilDate d = date_decode(n);
            int expected = d.month;
            if (d.month != kSlotStandard) {
                // Months after the offset fall in the first calendar year: with 1991 and offset 3,
                // April to December belong to 1990 and January to March to 1991. Day 0 decodes to
                // year 0 and so lands in the previous slot without a case of its own.
                const int year = d.month > c.fiscal_offset ? first_year : c.year;
                if (d.year != year) expected = d.year < year ? kSlotPrevious : kSlotFuture;
            }
            ASSERT_EQ(date_month_slot(n), expected)
                << "day " << n << " in " << c.year << " offset " << c.fiscal_offset;
        }
    }
}

}  // namespace
}  // namespace velkor
