#include <gtest/gtest.h>

#include <string>

#include "support/fixture_run.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program over a copy of the July-start fixture register, validated
// first so that its tables hold the posted figures.
class CategorySummaryRun : public testing::FixtureRun {
  protected:
    CategorySummaryRun() : FixtureRun("household-1991.reg", testing::day_in_1991_registers()) {}

    static void validate(PseudoTerminal& pty) {
        pty.send("1");
        ASSERT_TRUE(shows(pty, {"Validate register file"}));
        pty.send("v");
        ASSERT_TRUE(shows(pty, {"Proceed", "Cancel Request"}));
        pty.send("\r");
        ASSERT_TRUE(shows(pty, {"Totals", "59"}));
        pty.send("\r");
        ASSERT_TRUE(shows(pty, {"Analysis"}));
    }
};

// An actual amount of the first quarter (July to September 1990) leads to the
// transactions behind it, through the search listing and the register editor.
TEST_F(CategorySummaryRun, AnActualAmountListsItsTransactions) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    start(pty);
    validate(pty);
    pty.send(
        "\x1b"
        "c");  // Alt-C
    ASSERT_TRUE(shows(pty, {"Display actual, budget or"}));
    pty.send("a");
    ASSERT_TRUE(shows(pty, {"Period for cash-flow summary?"}));
    pty.send("1");
    ASSERT_TRUE(shows(pty, {" Expenses for 1st Quarter ", "Groceries      370.59 (10.5)",
                            "Rent          2850.00 (81.0)"}));
    pty.send("\r");  // the highlighted amount: Groceries
    ASSERT_TRUE(
        shows(pty, {"Total Of Expense Categories:    $370.59", "Number of transactions: 3"}));
    pty.send("\r");
    ASSERT_TRUE(shows(pty, {" Edit Transactions ", "7/12/90", "8/12/90", "9/12/90"}));
    pty.send("\x1b");
    ASSERT_TRUE(shows(pty, {" Expenses for 1st Quarter ", "Strike <Enter> to view/edit"}));
    pty.send(
        "\x1b"
        "q");  // Alt-Q twice: to the buttons, then out
    ASSERT_TRUE(shows(pty, {"Use cursor keys to scroll around"}));
    pty.send(
        "\x1b"
        "q");
    quit(pty);
}

}  // namespace
}  // namespace velkor
