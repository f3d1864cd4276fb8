/*
 * Runs the whole command, where the fixture's enter() would run the step machine alone, to see
 * what follows a batch holding a payment.
 */
#include "xacts/entry/enter_transactions.h"
#include "xacts/entry_fixture.h"

namespace velkor {

TEST_F(EntryTest, BatchEndsWithTheOfferToPrintChecksForItsPayments) {
    ledger().accounts[checking].check_format.bytes[15] = 22;  // lines per check: a format
    KeyScript keys;
    keys.press(key::Enter).type("3/10").press(key::Enter).type("Safeway").press(key::Enter);
    keys.type("gro").press(key::Enter).press(key::Enter).type("12.50").press(key::Enter);
    keys.press(key::Enter).press(key::Esc);
    keys.type("n");  // no checks now
    waits = std::make_unique<ScreenAtWaits>(screen, keys.strokes);
    enter_new_transactions();
    // The offer first shows at the last wait, so it comes after the closing Esc and nothing is
    // asked after the "n".
    EXPECT_EQ(waits->first_wait_showing("Would you like to print checks?"),
              static_cast<int>(waits->waits()) - 1);
}

}  // namespace velkor
