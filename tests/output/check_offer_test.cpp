/*
 * Checks which transactions check_qualifies() lets through to printing: a payment, an expense
 * split header or an outgoing transfer, with an amount above zero, from an account that has a
 * check format.
 */
#include "output/check_offer.h"

#include "check_fixture.h"
#include "queries/check_payments.h"

namespace velkor {
namespace {

TEST_F(CheckTest, OnlyPaymentsFromAccountsWithAFormatQualify) {
    // Setting the lines per check is enough to give Checking a format. Savings is left without
    // one.
    format().bytes[kCheckLinesPerCheck] = 21;
    struct Case {
        int account;
        std::int16_t kind;
        Money amount;
        bool qualifies;
    };
    // A refused row breaks just one condition, so a failure points at the rule concerned. For
    // example, the Savings row differs from the first only in its account.
    const Case cases[] = {
        {account_, Payment, 100, true},
        {account_, ExpenseSplitHeader, 100, true},
        {account_, TransferOut, 100, true},
        {account_, Payment, 0, false},
        {account_, Payment, -100, false},
        {savings_, Payment, 100, false},  // no check format
        {0, Payment, 100, false},
        {account_, Deposit, 100, false},
        {account_, IncomeSplitHeader, 100, false},
        {account_, IncomeSplitPart, 100, false},
        {account_, ExpenseSplitPart, 100, false},
        {account_, TransferIn, 100, false},
        {account_, SplitTransferOut, 100, false},
        {account_, SplitTransferIn, 100, false},
    };
    for (const Case& c : cases) {
        Xact xact;
        xact.account = static_cast<std::int16_t>(c.account);
        xact.kind = c.kind;
        xact.amount = c.amount;
        EXPECT_EQ(check_qualifies(xact), c.qualifies)
            << "kind " << c.kind << ", account " << c.account << ", amount " << c.amount;
    }
}

}  // namespace
}  // namespace velkor
