/*
 * Checks how a frequent payee is found from the letters typed and how its entry fills in a
 * transaction. The tests file transactions with keep, which feeds the ledger's payee list, and
 * then work on that list. Sorting yields an order of list places, in which best_payee_match
 * searches. paste_payee takes one entry and the current entry step, presets fields of the line and
 * returns what belongs in the field being edited. Entries that do not suit the step are refused
 * and leave the line as it was.
 */
#include "transactions/paste_payees.h"

#include <gtest/gtest.h>

#include "support/payee_register.h"

namespace velkor {
namespace {

using PastePayees = PayeeRegisterTest;

TEST_F(PastePayees, TheBestMatchIsTheMostUsedOfTheAgreeingRunAndLendsItsCase) {
    keep(xact(Payment, kChecking, kFood, 100, "Sears"), 5);
    keep(xact(Payment, kChecking, kFood, 100, "acme"));
    keep(xact(Payment, kChecking, kFood, 100, "Safeway"), 3);
    keep(xact(Payment, kChecking, kRent, 100, "ACME"));
    keep(xact(Payment, kChecking, kFood, 100, "Smith & Co"));
    FrequentPayeeList& list = *ledger().payees;
    // The order holds places in the list, not in the alphabet: the second and fourth entries
    // differ in case alone, so they come first as 1 and 3, in the order they were kept.
    const std::vector<int> order = sort_frequent_payees(list);
    ASSERT_EQ(order, (std::vector<int>{1, 3, 2, 0, 4})) << "acme and ACME keep their order";

    struct Case {
        const char* typed;
        int expected;  // place in sort order
        const char* text_after;
    };
    // The expected number is a place in the sort order. For "s" the run covers places 2 to 4, and
    // place 3 wins because its entry was kept with a count of 5 against 3 for place 2. Place 3
    // leads to list entry 0.
    const Case cases[] = {
        {"s", 3, "S"},    // Safeway, Sears and Smith agree; Sears is used most
        {"sa", 2, "Sa"},  // only Safeway agrees
        {"SAFEWAY STORES", 2, "Safeway STORES"},  // either may be the shorter
        {"sb", -1, "sb"},
        {"sm", 4, "Sm"},
        {"a", 0, "a"},  // equal counts: the earlier stays
        {"x", -1, "x"},
    };
    for (const Case& c : cases) {
        // The match rewrites the letters in place, so it works on a copy. Just the part that
        // agrees takes the entry's case: seven letters of the longer text change and " STORES"
        // stays as typed. Without a match the text is untouched.
        std::string text = c.typed;
        EXPECT_EQ(best_payee_match(list, order, text), c.expected) << c.typed;
        EXPECT_EQ(text, c.text_after) << c.typed;
    }
}

// Both columns are padded so that the categories line up. A split header has category 0, and its
// item reads MULTIPLE in place of a category name.
TEST_F(PastePayees, ItemsShowThePayeeAndTheCategory) {
    keep(xact(Payment, kChecking, kFood, 100, "Grocer"));
    keep(xact(ExpenseSplitHeader, kChecking, 0, 100, "Mall"));
    keep(xact(Deposit, kSavings, kSalary, 100, "...Deposit..."));
    const FrequentPayeeList& list = *ledger().payees;
    EXPECT_EQ(payee_item_text(list.entries[0]), " Grocer                Food       ");
    EXPECT_EQ(payee_item_text(list.entries[1]), " Mall                  MULTIPLE   ");
    EXPECT_EQ(payee_item_text(list.entries[2]), " ...Deposit...         Salary     ");
}

TEST_F(PastePayees, EachStepTakesItsFieldAndPresetsTheSteps) {
    keep(xact(Payment, kChecking, kFood, 2500, "Grocer", "ATM   "));
    keep(xact(ExpenseSplitHeader, kChecking, 0, 9000, "Mall", "ATM   "));
    keep(xact(Payment, kChecking, kRent, 1200, "Savings", "ATM   "));  // names an account
    const FrequentPayeeList& list = *ledger().payees;
    using Field = PayeePaste::Field;
    struct Case {
        int entry;
        EntryStep step;
        Field field;
        const char* text;
        int enters;
        int account, category;
        const char* payee;
        const char* check;
        Money amount;
    };
    // The count of fast enters falls as the paste comes later: entry 0 gives 5 at the account, 4
    // at the date, 2 at the payee and 0 at the check number. Entry 2, whose payee is an account's
    // name, gives one fewer at the first three of these and leaves the check number blank. At the
    // payee and category steps the value goes into the returned text and not into the line; at the
    // check number and amount steps it goes into both.
    const Case cases[] = {
        {0, EntryStep::Account, Field::Filled, "Checking", 5, kChecking, kFood, "Grocer", "ATM   ",
         2500},
        {1, EntryStep::Account, Field::Filled, "Checking", 5, kChecking, -1, "Mall", "ATM   ",
         9000},
        {2, EntryStep::Account, Field::Filled, "Checking", 4, kChecking, kRent, "Savings", "      ",
         1200},
        {0, EntryStep::Date, Field::Unchanged, "", 4, 0, kFood, "Grocer", "ATM   ", 2500},
        {2, EntryStep::Date, Field::Unchanged, "", 3, 0, kRent, "Savings", "      ", 1200},
        {0, EntryStep::Payee, Field::Accepted, "Grocer", 2, 0, kFood, "", "ATM   ", 2500},
        {2, EntryStep::Payee, Field::Accepted, "Savings", 1, 0, kRent, "", "      ", 1200},
        {1, EntryStep::ExpenseCategory, Field::Accepted, "MULTIPLE  ", 1, 0, 0, "", "ATM   ", 9000},
        {0, EntryStep::CheckNumber, Field::Accepted, "ATM   ", 0, 0, 0, "", "ATM   ", 2500},
        {0, EntryStep::Amount, Field::Accepted, "25.00", 0, 0, 0, "", "      ", 2500},
        {0, EntryStep::Comment, Field::Refused, "", 0, 0, 0, "", "      ", 0},
        {0, EntryStep::ConfirmQuestion, Field::Refused, "", 0, 0, 0, "", "      ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " at step " + std::to_string(int(c.step)));
        XactLine line = empty_line();
        // Set to 0 so that a step which leaves the account alone shows as 0 in the table above,
        // whatever empty_line puts there.
        line.account = 0;
        const PayeePaste paste = paste_payee(list.entries[c.entry], c.step, line);
        EXPECT_EQ(paste.field, c.field);
        EXPECT_EQ(paste.text, c.text);
        EXPECT_EQ(paste.fast_enters, c.enters);
        EXPECT_EQ(line.account, c.account);
        EXPECT_EQ(line.category, c.category);
        EXPECT_EQ(trim(line.payee), c.payee);
        EXPECT_EQ(line.check_number, c.check);
        EXPECT_EQ(line.amount, c.amount);
    }
}

TEST_F(PastePayees, AnEntryOfAnAccountOutsideTheTablePastesNoName) {
    keep(xact(Payment, kChecking, kFood, 2500, "Grocer"));
    // A copy, so the ledger's own entry keeps its valid account.
    FrequentPayee damaged = ledger().payees->entries[0];
    damaged.account = 99;
    XactLine line = empty_line();
    const PayeePaste paste = paste_payee(damaged, EntryStep::Account, line);
    EXPECT_EQ(paste.field, PayeePaste::Field::Filled);
    // The step still counts as filled, but with an empty text, since account 99 has no name to
    // show.
    EXPECT_EQ(paste.text, "");
}

TEST_F(PastePayees, ACategoryOfTheOtherSideIsRefused) {
    keep(xact(Payment, kChecking, kFood, 2500, "Grocer"));
    keep(xact(Deposit, kSavings, kSalary, 9000, "...Deposit..."));
    const FrequentPayeeList& list = *ledger().payees;
    XactLine line = empty_line();
    EXPECT_EQ(paste_payee(list.entries[0], EntryStep::IncomeCategory, line).field,
              PayeePaste::Field::Refused);
    EXPECT_EQ(paste_payee(list.entries[1], EntryStep::ExpenseCategory, line).field,
              PayeePaste::Field::Refused);
    EXPECT_EQ(reported(ReportKind::Error),
              (std::vector<std::string>{"Cannot paste expense into income transaction.",
                                        "Cannot paste income into expense transaction."}));
    // A refusal must come before the line is touched, so that the user can go on with the same
    // line.
    EXPECT_EQ(line.amount, 0);
    EXPECT_EQ(line.category, 0);

    const PayeePaste salary = paste_payee(list.entries[1], EntryStep::IncomeCategory, line);
    EXPECT_EQ(salary.field, PayeePaste::Field::Accepted);
    // The category name comes back padded to ten characters, as MULTIPLE does above.
    EXPECT_EQ(salary.text, "Salary    ");
}

}  // namespace
}  // namespace velkor
