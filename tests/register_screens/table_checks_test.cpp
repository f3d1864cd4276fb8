/*
 * Damages the in-memory account, expense and income tables case by case and checks the exact
 * internal errors that validating the register then reports. Every case works on the same ledger:
 * it applies its damage, drops the earlier reports, validates and compares. Validation itself is
 * expected to restore the reserved entries, whereas the order maps stay damaged until the end of
 * the loop resets them for the next case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "validation_fixture.h"

namespace velkor {
namespace {

using namespace posting_register;

using ::testing::ElementsAreArray;

class TableChecksTest : public ValidationTest {};

// One case: damage edits the shared ledger in place, and reported holds the complete error texts
// in the order expected, empty when none may appear.
struct TableDamage {
    const char* what;
    std::function<void()> damage;
    std::vector<std::string> reported;
};

TEST_F(TableChecksTest, FaultsOfTheUserOrderAreReportedAsInternalErrors) {
    const std::vector<TableDamage> cases = {
        {"sound tables", [] {}, {}},
        {"account reverse map past the table",
         [] { ledger().accounts[kSavings].reverse_map = 9; },
         {"Account user index out of range: act = 2; user = 9; name = Savings   ; max = 5;  num "
          "= 5"}},
        {"two accounts at one position",
         [] { ledger().accounts[kSavings].reverse_map = 1; },
         {"Accounts error: act = 2; user = 1; name = Savings   ; max = 5;  num = 5",
          "More than one account has a user index of 2"}},
        {"CASH renamed and undefined",
         [] {
             ledger().accounts[kCash].name = "Pocket    ";
             ledger().accounts[kCash].defined = false;
         },
         {"CASH account is not where it should be.", "Cash account not defined."}},
        {"expense order map broken",
         [] { ledger().expenses[kFood].order_map = kLoan; },
         {"Expense error: act = 1; user = 1; name = Food      ; max = 6;  num = 6"}},
        {"reserved expenses undefined",
         [] {
             // The entries are undefined in another order than the messages below, so the expected
             // order is that of the checks, not of the damage.
             for (int k : {kExpenseMisc, kCashCategory, kCashNet})
                 ledger().expenses[k].defined = false;
         },
         {"CASH...... not defined.", "Cash(Net) not defined.", "Expen Misc not defined."}},
        {"Incom Misc renamed",
         [] { ledger().incomes[kIncomeMisc].name = "Other     "; },
         {"Incom Misc not where is should be."}},
        {"income reverse maps at the TOTAL position and below it",
         [] {
             // Position 0 passes the range check and fails only as a mismatch, while -1 is out of
             // range, hence two different messages.
             ledger().incomes[kSalary].reverse_map = 0;
             ledger().incomes[kGifts].reverse_map = -1;
         },
         {"Income error: act = 1; user = 0; name = Salary    ; max = 4;  num = 4",
          "Income user index out of range: act = 2; user = -1; name = Gifts     ; max = 4;  num "
          "= 4"}},
    };
    for (const TableDamage& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        // Reports accumulate, so without this the errors of earlier cases would be compared again.
        reports().clear();
        validate();
        EXPECT_THAT(reported(ReportKind::InternalError), ElementsAreArray(c.reported));
        // The order is reported, not repaired; the reserved entries are restored.
        EXPECT_EQ(ledger().accounts[kCash].name, "CASH      ");
        EXPECT_TRUE(ledger().accounts[kCash].defined);
        EXPECT_EQ(ledger().incomes[kIncomeMisc].name, "Incom Misc");
        EXPECT_TRUE(ledger().expenses[kCashNet].defined);
        EXPECT_TRUE(ledger().expenses[kExpenseMisc].defined);
        // Put the maps back for the next case.
        for (int k = 1; k <= 5; ++k)
            ledger().accounts[k].reverse_map = ledger().accounts[k].order_map =
                static_cast<std::int16_t>(k);
        // Identity maps over the whole table; entry 0 is skipped because no case changes it.
        for (auto* table : {&ledger().incomes, &ledger().expenses})
            for (std::size_t k = 1; k < table->size(); ++k)
                (*table)[k].reverse_map = (*table)[k].order_map = static_cast<std::int16_t>(k);
    }
}

}  // namespace
}  // namespace velkor
