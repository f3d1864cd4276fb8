/*
 * Sorts the categories through the menu command and checks the order in which reports would list
 * them. The queued keys answer its questions, then names() reads the report positions in turn.
 * Sorting affects only this report order, so the tests also compare the register's own order
 * before and after.
 */
#include "reports/category_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash_flow_fixture.h"
#include "values/text.h"

namespace velkor {
namespace {

class CategorySortTest : public CashFlowTest {
  protected:
    // Positions count from 1 and include the reserved entries and undefined categories. Names are
    // stored padded, hence the trimming.
    static std::vector<std::string> names(ItemKind kind) {
        std::vector<std::string> shown;
        for (int position = 1; position <= item_positions(kind); ++position)
            shown.push_back(trim_right(*report_item(kind, position).name));
        return shown;
    }

    // Covers both sides, expenses first, so that one comparison shows whether any record was
    // renumbered.
    static std::vector<std::int16_t> order_maps() {
        std::vector<std::int16_t> maps;
        for (const Category& category : ledger().expenses)
            maps.push_back(category.order_map);
        for (const Category& category : ledger().incomes)
            maps.push_back(category.order_map);
        return maps;
    }
};

// Over the year Rent is 8100.00 under budget, Food 3600.00 and Hobby 420.00.
TEST_F(CategorySortTest, DescendingDifferencePutsTheMostUnderBudgetFirstUntilTheOriginalOrder) {
    small_book();
    const std::vector<std::int16_t> maps = order_maps();
    keys.type("d");  // "Descending order"
    keys.type("d");  // "Difference"
    keys.type("t");  // "Total for Year"
    sort_categories_command();
    // Rent is 10800.00 budgeted less 2700.00 spent, 8100.00 under. Closed comes last because it is
    // undefined, whatever its amounts.
    EXPECT_EQ(names(ItemKind::Expenses),
              (std::vector<std::string>{"Rent", "Food", "Hobby", "Expen Misc", "Cash......",
                                        "Cash (Net)", "Closed"}));
    // Incomes count actual less budget: Gift is 100.00 over, Salary 27000.00 under.
    EXPECT_EQ(names(ItemKind::Incomes),
              (std::vector<std::string>{"Gift", "Incom Misc", "Interest", "Salary"}));
    EXPECT_TRUE(sort_state().sorted);
    EXPECT_EQ(order_maps(), maps);  // the user's order in the register is untouched
    for (const Category& category : ledger().expenses)
        EXPECT_FALSE(category.changed);

    keys.type("o");  // "Original order"
    sort_categories_command();
    EXPECT_EQ(names(ItemKind::Expenses),
              (std::vector<std::string>{"Rent", "Food", "Hobby", "Closed", "Expen Misc",
                                        "Cash......", "Cash (Net)"}));
    EXPECT_FALSE(sort_state().sorted);
    // The answer is remembered even though it leaves nothing sorted.
    EXPECT_EQ(sort_state().last_answer, 4);
}

TEST_F(CategorySortTest, AscendingActualPutsTheSmallestFirst) {
    small_book();
    keys.type("a");  // "Ascending order"
    keys.type("a");  // "Actual"
    keys.type("t");
    sort_categories_command();
    // The spent amounts are 180.00, 1200.00 and 2700.00. The reserved entries keep the same order
    // among themselves as in the descending test, so ties are not reversed.
    EXPECT_EQ(names(ItemKind::Expenses),
              (std::vector<std::string>{"Expen Misc", "Cash......", "Cash (Net)", "Hobby", "Food",
                                        "Rent", "Closed"}));
}

TEST_F(CategorySortTest, NamesSortWithoutRegardToCase) {
    small_book();
    // In plain character order a lower-case name would follow Rent; here it must come before
    // Hobby.
    ledger().expenses[food].name = "food      ";
    // Sorting by name asks nothing further, as neither an amount nor a period matters.
    keys.type("n");  // "category Name"
    sort_categories_command();
    EXPECT_EQ(names(ItemKind::Expenses),
              (std::vector<std::string>{"Cash (Net)", "Cash......", "Expen Misc", "food", "Hobby",
                                        "Rent", "Closed"}));
    EXPECT_EQ(names(ItemKind::Incomes),
              (std::vector<std::string>{"Gift", "Incom Misc", "Interest", "Salary"}));
}

}  // namespace
}  // namespace velkor
