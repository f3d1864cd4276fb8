#include "support/register_fixture.h"

#include <gtest/gtest.h>

#include "register/ledger.h"

namespace velkor {
namespace {

using RegisterFixture = RegisterTest;

// Tests of saving rely on a built register being loaded and unchanged, as a
// register is right after it has been opened.
TEST_F(RegisterFixture, BuiltRegisterHasNothingMarkedChanged) {
    RegisterBuilder builder(path());
    int checking = builder.add_account("Checking");
    builder.add_income("Salary");
    builder.add_expense("Food");
    Xact payment;
    payment.kind = Payment;
    payment.account = static_cast<std::int16_t>(checking);
    payment.date = 18700;
    builder.add_xact(payment);
    builder.finish();

    const Ledger& l = ledger();
    EXPECT_FALSE(l.header_changed);
    for (std::size_t k = 1; k < l.accounts.size(); ++k)
        EXPECT_FALSE(l.accounts[k].changed) << "account " << k;
    for (std::size_t k = 1; k < l.incomes.size(); ++k)
        EXPECT_FALSE(l.incomes[k].changed) << "income " << k;
    for (std::size_t k = 1; k < l.expenses.size(); ++k)
        EXPECT_FALSE(l.expenses[k].changed) << "expense " << k;
}

}  // namespace
}  // namespace velkor
