/*
 * Checks how a report period turns into flagged months, and how amounts, differences and
 * percentages come out for those months. The period tests need no register: they swap in a
 * calendar source and pass today's date as an argument. The amount tests build the small book of
 * the cash flow fixture, choose a kind of amount or recompute the totals, and only then read
 * single amounts or whole formatted rows.
 */
#include "queries/report_period.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash_flow_fixture.h"
#include "context/register_calendar.h"
#include "queries/comparison_lines.h"
#include "values/calendar.h"

namespace velkor {
namespace {

// The flagged month slots, in slot order.
std::vector<int> slots_of(const ReportMonths& months) {
    // Slot 0 is left out, so a test that cares about it must look at it separately.
    std::vector<int> slots;
    for (int slot = 1; slot <= 12; ++slot)
        if (months[slot]) slots.push_back(slot);
    return slots;
}

// One period with the month slots expected for it; the offset is the number of months by which the
// fiscal year starts before January 1991, 0 or 6.
struct PeriodCase {
    int fiscal_offset;
    int period;
    CivilDate today;
    std::vector<int> slots;
};

TEST(PeriodMonths, PeriodsCountMonthsFromTheStartOfTheFiscalYear) {
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Slots are calendar months whatever the offset, so period 3 is March in both of the first
    // rows. Quarters do follow the fiscal year: July to September is the third quarter at offset 0
    // and the first at offset 6.
    const PeriodCase cases[] = {
        {0, 3, {1991, 3, 15}, {3}},
        {6, 3, {1991, 3, 15}, {3}},
        {0, kPeriodYear, {1991, 3, 15}, all},
        {0, kPeriodToPresent, {1991, 3, 15}, {1, 2, 3}},
        // July to March: the months of 1990 come first in the year.
        {6, kPeriodToPresent, {1991, 3, 15}, {1, 2, 3, 7, 8, 9, 10, 11, 12}},
        {6, kPeriodToPresent, {1990, 8, 1}, {7, 8}},
        {6, kPeriodToPresent, {1990, 6, 30}, {}},  // before the year
        {0, kPeriodToPresent, {1992, 1, 1}, all},  // after it
        {0, kPeriodFirstQuarter, {1991, 3, 15}, {1, 2, 3}},
        {0, kPeriodFirstQuarter + 2, {1991, 3, 15}, {7, 8, 9}},
        {6, kPeriodFirstQuarter, {1991, 3, 15}, {7, 8, 9}},
        {6, kPeriodFirstQuarter + 3, {1991, 3, 15}, {4, 5, 6}},
    };
    for (const PeriodCase& c : cases) {
        // The unary plus turns each lambda into a plain function pointer, which gives both
        // branches one type. Such a pointer cannot capture the offset, hence one lambda for each
        // calendar.
        const RegisterCalendarSource old = set_register_calendar_source(
            c.fiscal_offset ? +[] { return RegisterCalendar{1991, 6}; } : +[] {
                return RegisterCalendar{1991, 0};
            });
        const ReportMonths months =
            period_months(c.period, date_encode(c.today.year, c.today.month, c.today.day));
        EXPECT_EQ(slots_of(months), c.slots)
            << "offset " << c.fiscal_offset << " period " << c.period << " today " << c.today.month;
        // Slot 0 is flagged even when the period holds no month at all.
        EXPECT_TRUE(months[0]);
        // A failed EXPECT does not leave the loop, so the old source is put back before the next
        // case and the other tests.
        set_register_calendar_source(old);
    }
}

TEST(PeriodMonths, LabelsNameTheQuarterWithACapital) {
    EXPECT_EQ(period_label(1), "January");
    EXPECT_EQ(period_label(kPeriodYear), "Total for Year");
    EXPECT_EQ(period_label(kPeriodToPresent), "Year-To-Present");
    EXPECT_EQ(period_label(kPeriodFirstQuarter + 1), "2nd Quarter");
}

// Each text is six characters wide, with four between the parentheses, so larger shares lose
// decimals: 5.25 keeps two, 12.5 one and 250. none. Negative shares give up one more place to the
// sign.
TEST(PercentText, SharesOfATotal) {
    struct Case {
        MoneySum amount;
        MoneySum total;
        const char* text;
    };
    const Case cases[] = {
        {500, 0, "   -  "},         // no total: no share, never a division by zero
        {0, 1000, "   -  "},        // nothing
        {-4, 100000, "   -  "},     // -0.004 % is no signed dash
        {525, 10000, "(5.25)"},     //
        {9996, 100000, "(****)"},   // 9.996 rounds to 10.00, too wide for %4.2f
        {1250, 10000, "(12.5)"},    //
        {25000, 10000, "(250.)"},   //
        {150000, 10000, "(****)"},  // 1500 %
        {-525, 10000, "(-5.2)"},    //
        {-1250, 10000, "(-12.)"},   //
        {-25000, 10000, "(-250)"},  //
        // Sums beyond 32 bits are shares like any other.
        {3'000'000'000'000LL, 6'000'000'000'000LL, "(50.0)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percent_text(c.amount, c.total), c.text) << c.amount << " of " << c.total;
}

using AmountKindTest = CashFlowTest;

TEST_F(AmountKindTest, DifferenceFlagsOnlyMonthsWithActualAmounts) {
    small_book();
    ReportState state;
    set_amount_kind(state, AmountKind::Difference);
    EXPECT_EQ(slots_of(state.months), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(state.difference);
    // Incomes count actual less budget, the others budget less actual.
    recompute_report_totals(state);
    // Both signs make a positive difference the favourable one: interest earned above its budget
    // gives 50, while food at 425.00 against 400.00 gives -2500.
    EXPECT_EQ(item_amount(state, ItemKind::Incomes, ledger().incomes[interest].amounts, 2), 50);
    EXPECT_EQ(item_amount(state, ItemKind::Expenses, ledger().expenses[food].amounts, 3), -2500);
    // April has a budget of 400.00 but no actual amount, so it is not flagged and shows no
    // difference.
    EXPECT_EQ(item_amount(state, ItemKind::Expenses, ledger().expenses[food].amounts, 4), 0);
    // Slot 0 agrees with the flagged months: 375.00, 400.00 and 425.00 spent equal three budgets
    // of 400.00.
    EXPECT_EQ(item_amount(state, ItemKind::Expenses, ledger().expenses[food].amounts, 0), 0);
    set_amount_kind(state, AmountKind::Comparison);
    EXPECT_EQ(slots_of(state.months).size(), 12u);
    EXPECT_TRUE(state.comparison);
}

TEST_F(AmountKindTest, SingleRowsShowTwoItemsWithTheirShares) {
    small_book();
    recompute_totals(all_months());
    EXPECT_EQ(single_heading(ItemKind::Expenses, false),
              " Category      Actual   (%)    Category      Actual   (%) ");
    // Row 1 holds items 1 and 2, row 2 items 3 and 4. The shares are taken of 3900.00, which is
    // Rent and Food without Hobby: 2700.00 gives 69.2 and Hobby's own 180.00 gives 4.62.
    EXPECT_EQ(single_row(ItemKind::Expenses, false, 1),
              "Rent          2700.00 (69.2)  Food          1200.00 (30.8)");
    // Hobby is outside cash flow; Closed is undefined.
    EXPECT_EQ(single_row(ItemKind::Expenses, false, 2),
              "Hobby     *    180.00 (4.62)       -                      ");
    EXPECT_EQ(single_row(ItemKind::Accounts, true, 1),
              "Checking         0.00    -    Savings       6000.00    -  ");
}

}  // namespace
}  // namespace velkor
