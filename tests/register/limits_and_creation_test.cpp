/*
 * Checks the bounds put on typed limits, then runs a change of limits and the creation of a
 * register from start to end without a screen. The order of the calls matters: limits are clamped,
 * taken and then carried into the file, while a new file is begun, given its length, adopted and
 * built. Both file tests look at the ledger and the file afterwards and require that nothing was
 * reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_replacement.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/limits_rewrite.h"
#include "register/limits_settle.h"
#include "register/record_io.h"
#include "register/register_build.h"
#include "register/register_io.h"
#include "register/wholesale_change.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

TEST(ClampLimits, ValuesOutsideTheirBoundsAreBroughtIn) {
    struct Case {
        const char* what;
        RegisterLimits typed;
        RegisterLimits expected;
    };
    const RegisterLimits minimum{30, 15, 10, 40};
    // The values are month capacity, account, income and expense slots. In the last case the
    // expense slots stay at 500 and the income slots drop from 600 to 499, which makes 999
    // together.
    const Case cases[] = {
        {"within bounds", {200, 20, 10, 40}, {200, 20, 10, 40}},
        {"below the minimums", {10, 5, 2, 3}, {30, 15, 10, 40}},
        {"above the highest", {2000, 300, 10, 40}, {1500, 250, 10, 40}},
        {"categories together above 999", {200, 15, 600, 500}, {200, 15, 499, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegisterLimits limits = c.typed;
        // clamp_limits answers true when it had to change something, so the expected answer
        // follows from comparing the two columns.
        const bool within = c.typed.month_capacity == c.expected.month_capacity &&
                            c.typed.account_slots == c.expected.account_slots &&
                            c.typed.income_slots == c.expected.income_slots &&
                            c.typed.expense_slots == c.expected.expense_slots;
        EXPECT_EQ(clamp_limits(limits, minimum), !within);
        EXPECT_EQ(limits.month_capacity, c.expected.month_capacity);
        EXPECT_EQ(limits.account_slots, c.expected.account_slots);
        EXPECT_EQ(limits.income_slots, c.expected.income_slots);
        EXPECT_EQ(limits.expense_slots, c.expected.expense_slots);
    }
}

class LimitsAndCreationTest : public RegisterTest {};

// The change of limits run as the command line would: no screen, no
// progress shown, no question asked.
TEST_F(LimitsAndCreationTest, LimitsChangeWithoutAScreenKeepsEveryRecord) {
    RegisterBuilder builder(path(), kDefaultLimits, 1991, 0);
    const int checking = builder.add_account("Checking");
    const int food = builder.add_expense("Food");
    for (int i = 0; i < 5; ++i) {
        Xact x;
        x.amount = 100 * (i + 1);
        x.account = static_cast<std::int16_t>(checking);
        x.category = static_cast<std::int16_t>(food);
        x.kind = 4;  // payment
        // The dates alternate between January and February, so more than one month index is in use
        // when the layout changes.
        x.date = date_encode(1991, 1 + i % 2, 1 + i);
        x.payee = fit("Payee " + std::to_string(i), 20);
        builder.add_xact(x, i == 0 ? "note" : "");
    }
    builder.finish();
    // Keeps the raw bytes of every record from before the change. Record numbers start at 1, so
    // record n is held at n - 1.
    std::vector<RecordBytes> records(static_cast<std::size_t>(ledger().header.record_count));
    for (int n = 1; n <= ledger().header.record_count; ++n)
        ASSERT_TRUE(read_record_bytes(n, records[static_cast<std::size_t>(n - 1)]));

    // Both values are taken before the limits change, because rewrite_for_limits is told where
    // things lay in the old layout.
    const RegisterLimits old_limits = ledger().header.limits;
    const std::int32_t old_area = record_area_offset();
    // Five accounts are fewer than the lowest limit allows, so clamp_limits has to answer true
    // here.
    RegisterLimits wanted{300, 5, 12, 40};
    ASSERT_TRUE(clamp_limits(wanted, lowest_limits(largest_month_count())));
    ASSERT_TRUE(take_limits(wanted, old_limits));
    rewrite_for_limits(old_limits, old_area);

    const Ledger& l = ledger();
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(l.header.limits.month_capacity, 300);
    EXPECT_EQ(l.header.limits.account_slots, 15);  // raised to the slots in use
    EXPECT_EQ(l.header.limits.income_slots, 12);
    // The file must end exactly behind its last record, counted from where the record area starts
    // under the new limits.
    EXPECT_EQ(register_file().length(),
              record_area_offset(l.header.limits) + kRecordSize * l.header.record_count);
    // The record area moves with the limits, yet each record must be the same byte for byte at its
    // new place.
    for (int n = 1; n <= l.header.record_count; ++n) {
        RecordBytes bytes;
        ASSERT_TRUE(read_record_bytes(n, bytes));
        EXPECT_EQ(bytes, records[static_cast<std::size_t>(n - 1)]) << "record " << n;
    }
    // Names are stored padded with blanks, hence the trim.
    EXPECT_EQ(trim(l.accounts[account_at(1)].name), "Checking");
    EXPECT_EQ(l.incomes[income_at(10)].name, "Incom Misc");  // positions in use stay
    EXPECT_EQ(l.accounts[checking].posted_count, 5);
}

TEST_F(LimitsAndCreationTest, NewRegisterWithoutAScreenIsLaidOutAndLoaded) {
    const RegisterLimits limits{100, 8, 6, 20};
    std::string location = path("");
    WholesaleChange change;
    ASSERT_EQ(change.replacement().begin(location + "VELKOR.REG"), FileReplacement::Start::Ready);
    // The file reaches up to the record area before it is adopted. As no records follow, this is
    // also the length expected at the end.
    ASSERT_TRUE(change.replacement().file().set_length(record_area_offset(limits)));
    // The register in use is closed only once the new file has been begun and sized.
    close_for_new_register();
    adopt_new_register_file(location, change);
    build_new_register(limits, 1992, 6, change);

    const Ledger& l = ledger();
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(l.file_open);
    EXPECT_TRUE(l.register_read);
    EXPECT_EQ(l.header.fiscal_year, 1992);
    EXPECT_EQ(l.header.fiscal_offset, 6);
    EXPECT_EQ(l.header.record_count, 0);
    // The reserved entries take the last position of their table, 8 for accounts and 20 for
    // expenses. Their names fill ten characters, so CASH carries six blanks.
    EXPECT_EQ(l.accounts[account_at(8)].name, "CASH      ");
    EXPECT_EQ(l.expenses[expense_at(20)].name, "Cash (Net)");
    EXPECT_EQ(file_bytes(path()).size(), static_cast<std::size_t>(record_area_offset(limits)));
}

}  // namespace
}  // namespace velkor
