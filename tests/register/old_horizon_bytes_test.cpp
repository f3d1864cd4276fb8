// Registers whose days all lie on or before 16 July 2029 are written byte for
// byte as the versions that held days in signed 16 bits wrote them: the
// digests are those of the files such a version (format 401, years up to
// 2028) wrote for the same steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_replacement.h"
#include "register/carry_over.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/limits_rewrite.h"
#include "register/limits_settle.h"
#include "register/record_io.h"
#include "register/register_build.h"
#include "register/register_io.h"
#include "register/register_validation.h"
#include "register/wholesale_change.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

// Fixes today at 15 March 2028, so the bytes written cannot depend on the day the tests are run.
class OldHorizonBytes : public RegisterTest {
  protected:
    void SetUp() override {
        RegisterTest::SetUp();
        old_today_ = set_today_source([] { return CivilDate{2028, 3, 15}; });
    }
    // Puts the former source back, as the clock is shared with other tests in the program.
    void TearDown() override {
        set_today_source(old_today_);
        RegisterTest::TearDown();
    }

    // Reads the file from disk each time, so it covers the whole register as the latest step left
    // it.
    std::uint64_t register_digest() { return bytes_digest(file_bytes(path())); }

  private:
    TodaySource old_today_ = nullptr;
};

// Builds a transaction with its texts brought to the field widths, 20 for the payee and 6 for the
// confirmation. Kind, account and category are narrowed to 16 bits, so callers must pass values
// that fit.
Xact xact_of(int kind, int account, int category, Money amount, DayDate date, const char* payee,
             const char* confirmation = "") {
    Xact x;
    x.kind = static_cast<std::int16_t>(kind);
    x.account = static_cast<std::int16_t>(account);
    x.category = static_cast<std::int16_t>(category);
    x.amount = amount;
    x.date = date;
    x.payee = fit(payee, 20);
    x.confirmation = fit(confirmation, 6);
    return x;
}

// July 2027 - June 2028: validated, given new limits, carried over into July
// 2028 - June 2029, whose last day is before 17 July 2029.
TEST_F(OldHorizonBytes, ValidationLimitsAndCarryOverOfA2028Register) {
    // The order of the calls below matters to the digests, since it settles which slots and record
    // numbers the entries get.
    RegisterBuilder builder(path(), RegisterLimits{60, 6, 5, 8}, 2028, 6);
    const int checking = builder.add_account("Checking");
    const int savings = builder.add_account("Savings");
    const int salary = builder.add_income("Salary");
    const int rent = builder.add_expense("Rent");
    const int food = builder.add_expense("Food");
    builder.add_xact(
        xact_of(Deposit, checking, salary, 250000, date_encode(2027, 7, 1), "Employer", "ok    "));
    builder.add_xact(xact_of(Payment, checking, rent, 90000, date_encode(2027, 7, 3), "Landlord"),
                     "July rent");
    builder.add_xact(xact_of(Payment, checking, food, 4567, date_encode(2028, 2, 29), "Market"));
    // The two halves of one transfer: each names the other account as its category, with the same
    // amount and day.
    builder.add_xact(
        xact_of(TransferOut, checking, savings, 10000, date_encode(2028, 3, 1), "To savings"));
    builder.add_xact(
        xact_of(TransferIn, savings, checking, 10000, date_encode(2028, 3, 1), "From checking"));
    // This day falls before the fiscal year and the next one after it, so the steps also meet
    // records that belong to none of its months.
    builder.add_xact(xact_of(Payment, checking, food, 1234, date_encode(2026, 12, 24), "Earlier"));
    builder.add_xact(xact_of(Payment, checking, rent, 95000, date_encode(2029, 7, 16), "Landlord"),
                     "last storable day of old");
    // The day is given as the raw number -1 instead of an encoded date.
    builder.add_xact(xact_of(Payment, checking, rent, 90000, -1, "Landlord"));
    builder.finish();

    // Each step works on the file left by the one before, so the first digest that differs points
    // to the step that changed.
    ASSERT_TRUE(rebuild_register(false));
    EXPECT_EQ(register_digest(), 0x76d0132e5caabea6u) << "validated";

    // The old limits and record area offset are saved before take_limits, because the rewrite
    // needs to know where things lay. Raising N from 60 to 80 alone moves the accounts up by 14 *
    // 4 * 20 = 1120 bytes.
    const RegisterLimits old_limits = ledger().header.limits;
    const std::int32_t old_area = record_area_offset();
    RegisterLimits wanted{80, 7, 6, 9};
    ASSERT_TRUE(take_limits(wanted, old_limits));
    rewrite_for_limits(old_limits, old_area);
    EXPECT_EQ(register_digest(), 0x98d744f8d0bcee3bu) << "new limits";

    // The counts come first because they give the size of the place map, and the carry-over takes
    // both.
    const CarryOverCounts counts = carry_over_counts();
    PlaceMap places(static_cast<std::size_t>(counts.to_carry + 1));
    carry_over_register(2029, BudgetChoice::LastActual, true, counts, places);
    EXPECT_EQ(ledger().header.fiscal_year, 2029);
    EXPECT_EQ(register_digest(), 0x374483bfbababc03u) << "carried over";
    // Covers all three steps, none of which may report anything.
    EXPECT_TRUE(reports().empty());
}

// Creates a register from nothing, for a calendar year since the offset is 0. The replacement file
// is started and given its length before the current register is closed, so a failure there ends
// the test with that register still open.
TEST_F(OldHorizonBytes, NewCalendar2028Register) {
    const RegisterLimits limits{100, 8, 6, 20};
    WholesaleChange change;
    ASSERT_EQ(change.replacement().begin(path()), FileReplacement::Start::Ready);
    // A register without records ends where the record area begins, so that offset is its full
    // length. The limits are passed in because the new ones are not yet in the ledger.
    ASSERT_TRUE(change.replacement().file().set_length(record_area_offset(limits)));
    close_for_new_register();
    adopt_new_register_file(path(""), change);
    build_new_register(limits, 2028, 0, change);
    EXPECT_EQ(ledger().header.fiscal_year, 2028);
    EXPECT_EQ(register_digest(), 0xd2821ecb06ff23b1u) << "new register";
    EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace velkor
