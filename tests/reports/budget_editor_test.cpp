/*
 * Drives the budget editor and its pick screen as a user would, then checks both the picture and
 * the ledger. A test queues its keys and mouse clicks first and then calls the editor, which
 * consumes them until Esc or Quit ends it. An F2 that is read takes a numbered snapshot of the
 * screen, counted from 0, so the SnapshotOnF2 object has to be alive while the editor runs. Ledger
 * amounts are in cents: 80000 appears as 800.00. One test calls the neighbour search directly, and
 * the last builds its own book for a year from July.
 */
#include "reports/budget_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "register/record_io.h"
#include "reports/budget_pick.h"
#include "session/screen_session.h"
#include "summary_fixture.h"
#include "support/menu_test_support.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::SnapshotOnF2;

// Screen rows of the grid: "All months:" first, the months, then "Totals:".
constexpr int kAllMonthsRow = 5;
// The twelve months fill rows 6 to 17, which puts the totals directly below the last of them.
constexpr int kTotalsRow = 18;
constexpr int kButtonRow = 22;  // of the buttons' labels
constexpr int kPickButtonRow = 23;
// Takes the place in the list, not the calendar month: 1 gives row 6 and 12 gives row 17, and in a
// year from July month_row(1) is July's row.
int month_row(int month) { return kAllMonthsRow + month; }

// Gives its tests the same small book. Flags and amounts go straight into the ledger after
// finish(), and no totals are set here, so an expected total also shows that it was worked out
// from the items.
class BudgetEditorTest : public SummaryTest {
  protected:
    // Incomes Salary and Bonus (undefined), Tips; expenses Rent and Gifts
    // (not in cash flow); accounts Checking and Savings.
    void SetUp() override {
        SummaryTest::SetUp();
        start_screen_session();  // the pick screen's kind as a new run has it
        RegisterBuilder& builder = book();
        salary = builder.add_income("Salary");
        bonus = builder.add_income("Bonus");
        tips = builder.add_income("Tips");
        rent = builder.add_expense("Rent");
        gifts = builder.add_expense("Gifts");
        checking = builder.add_account("Checking");
        savings = builder.add_account("Savings");
        builder.finish();
        ledger().incomes[bonus].defined = false;
        for (int index : {salary, tips})
            ledger().incomes[index].cash_flow = true;
        // Only items in cash flow count in the totals: January's expenses come to 800.00 for Rent,
        // without the 10.00 of Gifts.
        ledger().expenses[rent].cash_flow = true;
        ledger().expenses[gifts].cash_flow = false;
        for (int month = 1; month <= 12; ++month) {
            budget(ledger().incomes[salary], month) = 300000;
            budget(ledger().expenses[rent], month) = 80000;
            budget(ledger().expenses[gifts], month) = 1000 * month;
            budget(ledger().accounts[savings], month) = 20000;
        }
        // No other actual amount is set here, so the same 812. turns up in February's row and in
        // the totals.
        ledger().expenses[rent].amounts[2] = 81234;  // February's actual
    }

    // Position 0 of the expenses holds the totals of the counted items by month; month 0 of a
    // budget is the sum for the year.
    static MoneySum expense_total(int month) { return budget(ledger().expenses[0], month); }

    // Cuts the ten columns of the budget amount out of a month's row. The amount is right-aligned,
    // so expected texts need their leading blanks.
    static std::string cell(int shot, int month) {
        return SnapshotOnF2::row(shot, month_row(month)).substr(15, 10);
    }

    LateInput keys{screen_};
    // Positions within their own lists, counted from 1 because 0 is the total.
    int salary = 0, bonus = 0, tips = 0, rent = 0, gifts = 0, checking = 0, savings = 0;
    // The editor numbers incomes and expenses in one run: an income keeps its position, so Tips is
    // 3, and an expense adds kExpenseUserBase to its own.
    static constexpr int kRentItem = kExpenseUserBase + 1;
    static constexpr int kGiftsItem = kExpenseUserBase + 2;
};

TEST_F(BudgetEditorTest, ShowsTheItemsBudgetsBesideTheWholeBudgetByMonth) {
    SnapshotOnF2 snapshot;
    keys.press(key::F2);
    keys.press(key::Esc);
    budget_editor(BudgetKind::Categories, kRentItem);

    EXPECT_NE(SnapshotOnF2::row(0, 2).find(" Expense category: Rent "), std::string::npos);
    EXPECT_EQ(SnapshotOnF2::row(0, 3).substr(1, 75),
              "                  Current Category            Overall Budget Summary       ");
    EXPECT_EQ(SnapshotOnF2::row(0, 4).substr(1, 78),
              "                  Budget    Actual     Income - Expense - Account = Net Income");
    EXPECT_EQ(SnapshotOnF2::row(0, kAllMonthsRow).substr(1, 24), "All months:             ");
    // Income 3000, expenses 800 + Gifts (not counted), accounts 200: net 2000.
    EXPECT_EQ(SnapshotOnF2::row(0, month_row(2)).substr(1, 78),
              "February:         800.00       812.     3000.      800.      200.       2000. ");
    EXPECT_EQ(SnapshotOnF2::row(0, month_row(12)).substr(1, 13), "December:    ");
    // Year sums: 12 x 800.00 = 9600.00 for Rent, and 36000 - 9600 - 2400 = 24000 for net income.
    EXPECT_EQ(SnapshotOnF2::row(0, kTotalsRow).substr(1, 78),
              "Totals:          9600.00       812.    36000.     9600.     2400.      24000. ");
    // find_row gives 0 when no row holds the text.
    EXPECT_EQ(SnapshotOnF2::find_row(0, "(No-cash-flow Item)"), 0);
    for (const char* label : {"Define...", "Next", "Select...", "Quit"})
        EXPECT_EQ(SnapshotOnF2::row(0, kButtonRow).find(label) != std::string::npos, true) << label;
    // Restore is offered only while the current item has changes to take back.
    EXPECT_EQ(SnapshotOnF2::row(0, kButtonRow).find("Restore"), std::string::npos);
    EXPECT_EQ(SnapshotOnF2::row(0, 24).substr(0, 58),
              "Enter new amount or single quote (') to copy amount above.");
}

TEST_F(BudgetEditorTest, AllMonthsSetsEveryMonthMovesTheTotalsAndIsWrittenAtTheEnd) {
    SnapshotOnF2 snapshot;
    // The editor opens on January, so one Up reaches the All months row.
    keys.press(key::Up);
    keys.type("100");
    keys.press(key::Enter);
    keys.press(key::F2);
    keys.press(key::Esc);
    budget_editor(BudgetKind::Categories, kRentItem);

    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(budget(ledger().expenses[rent], month), 10000) << month;
        EXPECT_EQ(expense_total(month), 10000) << month;
        EXPECT_EQ(cell(0, month), "    100.00") << month;
    }
    EXPECT_EQ(budget(ledger().expenses[0], 0), 120000);
    // Net income follows the edit: 3000 - 100 - 200 = 2700, where it was 2000 before.
    EXPECT_EQ(SnapshotOnF2::row(0, month_row(5)).substr(56, 22), "      200.       2700.");
    EXPECT_EQ(SnapshotOnF2::row(0, kTotalsRow).substr(1, 24), "Totals:          1200.00");
    EXPECT_NE(SnapshotOnF2::row(0, kButtonRow).find("Restore"), std::string::npos);

    // Saved on the way out: the record on disk holds the new budgets.
    EXPECT_FALSE(ledger().expenses[rent].changed);
    // Spoils the value in memory, so that the 100.00 checked below can only have come from the
    // record on disk.
    budget(ledger().expenses[rent], 7) = 0;
    ASSERT_TRUE(read_category(Side::Expense, rent));
    EXPECT_EQ(budget(ledger().expenses[rent], 7), 10000);
}

TEST_F(BudgetEditorTest, AnItemOutsideCashFlowLeavesTheTotalsAlone) {
    SnapshotOnF2 snapshot;
    keys.type("5");
    keys.press(key::Enter);
    keys.press(key::F2);
    keys.press(key::Esc);
    budget_editor(BudgetKind::Categories, kGiftsItem);

    EXPECT_EQ(budget(ledger().expenses[gifts], 1), 500);
    EXPECT_EQ(expense_total(1), 80000);
    EXPECT_NE(SnapshotOnF2::row(0, 19).find(" (No-cash-flow Item) "), std::string::npos);
    // The Budget column still sums the item itself: 10.00 to 120.00 make 780.00, and January going
    // from 10.00 to 5.00 leaves 775.00.
    EXPECT_EQ(SnapshotOnF2::row(0, kTotalsRow).substr(1, 24), "Totals:           775.00");
}

// Each entry is typed into the March cell (February holds 800.00).
struct EntryCase {
    const char* typed;
    bool escape_after;  // a refused entry is edited again; Esc then leaves it
    MoneySum march;
};

TEST_F(BudgetEditorTest, EntriesInAMonthCell) {
    const EntryCase cases[] = {
        {"12.5", false, 1250},     {"'", false, 80000},  // the month above
        {"abcdefg", true, 80000},   // seven characters reading as zero: refused
        {"0000000", true, 80000},   // the same
        {"  0  ", false, 0},        // a short zero is an amount like any other
        {"99999999", true, 80000},  // too large, reads as zero: refused
    };
    for (const EntryCase& entry : cases) {
        // An accepted entry stays in the ledger, so both months are put back before each case.
        budget(ledger().expenses[rent], 2) = 80000;
        budget(ledger().expenses[rent], 3) = 80000;
        keys.press(key::Down);  // January to February
        keys.press(key::Down);
        keys.type(entry.typed);
        keys.press(key::Enter);
        // A refused entry stays open: the first Esc gives up the edit and the second leaves the
        // editor. An accepted one needs only the second.
        if (entry.escape_after) keys.press(key::Esc);
        keys.press(key::Esc);
        budget_editor(BudgetKind::Categories, kRentItem);
        EXPECT_EQ(budget(ledger().expenses[rent], 3), entry.march) << entry.typed;
    }
}

// A quote copies the month above, but January has none above it, so its 800.00 becomes 0 while
// February keeps its value.
TEST_F(BudgetEditorTest, AQuoteInJanuaryOrAllMonthsReadsAsZero) {
    keys.type("'");
    keys.press(key::Enter);
    keys.press(key::Esc);
    budget_editor(BudgetKind::Categories, kRentItem);
    EXPECT_EQ(budget(ledger().expenses[rent], 1), 0);
    EXPECT_EQ(budget(ledger().expenses[rent], 2), 80000);
}

// The first Esc drops the typed text and the second leaves the editor; with nothing accepted, the
// record is not marked as changed.
TEST_F(BudgetEditorTest, EscDuringAnEditKeepsTheOldValue) {
    keys.type("123");
    keys.press(key::Esc);
    keys.press(key::Esc);
    budget_editor(BudgetKind::Categories, kRentItem);
    EXPECT_EQ(budget(ledger().expenses[rent], 1), 80000);
    EXPECT_FALSE(ledger().expenses[rent].changed);
}

TEST_F(BudgetEditorTest, AnEditThatChangesNothingLeavesTheCellShowingItsValue) {
    const char* const entries[] = {"800", "abcdefg"};  // the same value; refused, then Esc
    for (const char* typed : entries) {
        keys.type(typed);
        keys.press(key::Enter);
        // Compared as a std::string because == on two char pointers would compare addresses, not
        // text.
        if (std::string(typed) == "abcdefg") keys.press(key::Esc);
        keys.press(key::F2);
        keys.press(key::Esc);
        // A new object in each pass starts the count again, so shot 0 belongs to this entry.
        SnapshotOnF2 snapshot;
        budget_editor(BudgetKind::Categories, kRentItem);
        EXPECT_EQ(cell(0, 1), "    800.00") << typed;
        // The prompt row leaves the buttons' frames whole.
        EXPECT_EQ(SnapshotOnF2::row(0, 24).rfind(
                      "Enter new amount or single quote (') to copy amount above.", 0),
                  0u);
        EXPECT_EQ(SnapshotOnF2::row(0, kButtonRow + 1).substr(3, 13),
                  "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
    }
}

TEST_F(BudgetEditorTest, RestoreUndoesOnlyTheChangesSinceTheItemWasBroughtUp) {
    // Change January, restore: everything back, including the changed flag.
    keys.type("1");
    keys.press(key::Enter);
    keys.click(kButtonRow, 60);  // Restore
    keys.press(key::F2);
    keys.press(key::Esc);
    {
        // Ends with this block, so that the second half of the test counts its shots from 0 as
        // well.
        SnapshotOnF2 snapshot;
        budget_editor(BudgetKind::Categories, kRentItem);
        EXPECT_EQ(budget(ledger().expenses[rent], 1), 80000);
        EXPECT_EQ(expense_total(1), 80000);
        EXPECT_EQ(SnapshotOnF2::row(0, kButtonRow).find("Restore"), std::string::npos);
    }

    // Change January, go to the next item and back: the change stays and
    // there is nothing to restore.
    keys.type("1");
    keys.press(key::Enter);
    // Moving on keeps the item's changes, and bringing it up again sets a new starting point,
    // which is why Restore is gone on the return to Rent.
    keys.click(kButtonRow, 35);  // Next: Gifts
    keys.press(key::F2);
    keys.click(kButtonRow, 21);  // Previous: Rent again
    keys.press(key::F2);
    keys.press(key::Esc);
    SnapshotOnF2 snapshot;
    budget_editor(BudgetKind::Categories, kRentItem);
    EXPECT_NE(SnapshotOnF2::row(0, 2).find(" Expense category: Gifts "), std::string::npos);
    EXPECT_NE(SnapshotOnF2::row(1, 2).find(" Expense category: Rent "), std::string::npos);
    EXPECT_EQ(cell(1, 1), "      1.00");
    EXPECT_EQ(SnapshotOnF2::row(1, kButtonRow).find("Restore"), std::string::npos);
    EXPECT_EQ(budget(ledger().expenses[rent], 1), 100);
}

TEST_F(BudgetEditorTest, ThePickScreenChoosesTheItemByNameOrFromTheOtherList) {
    // A category by its name, then (the kind being remembered) an account
    // after switching lists.
    SnapshotOnF2 snapshot;
    // Item 0 in the call below names no item, so the pick screen comes first: shot 0 is that
    // screen and shot 1 the editor.
    keys.press(key::F2);
    keys.type("Rent");
    keys.press(key::Enter);
    keys.press(key::F2);
    keys.press(key::Esc);
    budget_editor(BudgetKind::Categories, 0);
    EXPECT_NE(SnapshotOnF2::find_row(0, " Pick Category to Budget "), 0);
    EXPECT_NE(SnapshotOnF2::row(0, kPickButtonRow).find(" Accounts "), std::string::npos);
    EXPECT_NE(SnapshotOnF2::row(1, 2).find(" Expense category: Rent "), std::string::npos);

    // The second call opens on categories, as remembered, so this button offers the other list.
    // The same snapshot object goes on counting with shots 2 and 3.
    keys.click(kPickButtonRow, 28);  // " Accounts "
    keys.press(key::F2);
    // The start of a name is enough to reach Savings.
    keys.type("Sav");
    keys.press(key::Enter);
    keys.press(key::F2);
    keys.press(key::Esc);
    view_edit_budget();
    EXPECT_NE(SnapshotOnF2::find_row(2, " Pick Account to Budget "), 0);
    EXPECT_NE(SnapshotOnF2::row(2, kPickButtonRow).find("Categories"), std::string::npos);
    EXPECT_NE(SnapshotOnF2::row(3, 2).find(" Account: Savings "), std::string::npos);
    EXPECT_EQ(SnapshotOnF2::row(3, 3).substr(19, 16), "Current Account ");
    EXPECT_EQ(SnapshotOnF2::row(3, month_row(1)).substr(1, 24), "January:          200.00");
    EXPECT_EQ(remembered_budget_kind(), BudgetKind::Accounts);

    keys.click(kPickButtonRow, 64);  // Quit: no editor
    // Stays unread because Quit ends the call; an editor opening here would take a fifth shot and
    // the count of 4 would fail.
    keys.press(key::F2);
    view_edit_budget();
    EXPECT_EQ(SnapshotOnF2::count(), 4);
}

TEST_F(BudgetEditorTest, DefineOpensTheCategoriesEditorAndTheNewCategoryBecomesCurrent) {
    SnapshotOnF2 snapshot;
    keys.click(kButtonRow, 6);  // Define...
    keys.press(key::Right);
    keys.press(key::Down);
    keys.press(key::Down);  // expense 3, after Rent and Gifts
    // The \r is Enter and accepts the name. The Esc after it closes the categories editor, so the
    // F2 is read by the budget editor again.
    keys.type("Phone\r");
    keys.press(key::Esc);
    keys.press(key::F2);
    keys.press(key::Esc);
    budget_editor(BudgetKind::Categories, kRentItem);
    EXPECT_NE(SnapshotOnF2::row(0, 2).find(" Expense category: Phone "), std::string::npos);
    EXPECT_EQ(SnapshotOnF2::row(0, month_row(1)).substr(1, 24), "January:            0.00");
}

// budget_neighbour looks from the item's user_index in the direction given and returns 0 when
// nothing lies that way, a value free for this because items are numbered from 1.
TEST_F(BudgetEditorTest, PreviousAndNextRunThroughIncomesThenExpensesSkippingUndefined) {
    BudgetItem item;
    bring_up(item, BudgetKind::Categories, 1);  // Salary
    EXPECT_EQ(budget_neighbour(item, -1), 0);
    EXPECT_EQ(budget_neighbour(item, 1), 3);  // Tips, Bonus being undefined
    item.user_index = 3;
    const int after_tips = budget_neighbour(item, 1);
    EXPECT_GT(after_tips, 3);  // the reserved "Incom Misc" comes before the expenses
    item.user_index = kRentItem;
    const int before_rent = budget_neighbour(item, -1);
    EXPECT_GT(before_rent, 0);
    // Rent, the first expense, is kExpenseUserBase + 1, so a number up to the base lies before the
    // expenses.
    EXPECT_LE(before_rent, kExpenseUserBase);
    EXPECT_TRUE(budget_item_exists(BudgetKind::Categories, before_rent));

    bring_up(item, BudgetKind::Accounts, 1);
    EXPECT_EQ(budget_neighbour(item, 1), 2);
    EXPECT_EQ(budget_neighbour(item, -1), 0);
}

// A year that starts in July lists July first; the month above August is July.
TEST_F(SummaryTest, BudgetGridOfAJulyYearRunsInFiscalOrder) {
    // The 6 moves the start of the year on by six months, from January to July.
    RegisterBuilder builder(path("VELKOR.REG"), kDefaultLimits, 1991, 6);
    const int rent = builder.add_expense("Rent");
    builder.finish();
    // Amounts are stored by calendar month whatever the fiscal year, so July is slot 7 although it
    // is listed first.
    ledger().expenses[rent].amounts[kBudgetBase + 7] = 12500;
    LateInput keys{screen_};
    SnapshotOnF2 snapshot;
    keys.press(key::Down);  // from July to August
    keys.type("'");
    keys.press(key::Enter);
    keys.press(key::F2);
    keys.press(key::Esc);
    budget_editor(BudgetKind::Categories, kExpenseUserBase + 1);

    EXPECT_EQ(SnapshotOnF2::row(0, month_row(1)).substr(1, 24), "July:             125.00");
    EXPECT_EQ(SnapshotOnF2::row(0, month_row(2)).substr(1, 24), "August:           125.00");
    EXPECT_EQ(SnapshotOnF2::row(0, month_row(7)).substr(1, 9), "January: ");
    EXPECT_EQ(SnapshotOnF2::row(0, month_row(12)).substr(1, 6), "June: ");
    EXPECT_EQ(ledger().expenses[rent].amounts[kBudgetBase + 8], 12500);
    // August is the second row but slot 8. Slot 2 is February and must stay 0, which would fail if
    // the row number were used as the month.
    EXPECT_EQ(ledger().expenses[rent].amounts[kBudgetBase + 2], 0);
}

}  // namespace
}  // namespace velkor
