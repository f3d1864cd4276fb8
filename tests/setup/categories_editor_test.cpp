#include "setup/categories_editor.h"

#include <gtest/gtest.h>

#include <numeric>

#include "setup/editor_fixture.h"
#include "ui/keys.h"
#include "values/text.h"

namespace velkor {
namespace {

constexpr int kTop = 1;
constexpr int kHeight = 23;
constexpr int kLeft = 8;

// With four income and six expense positions: line 1 is the income title,
// lines 2 and 3 hold incomes 1|3 and 2|4, line 4 is the expense title and
// lines 5 to 7 hold expenses 1|4, 2|5 and 3|6.
int row_of_line(int line) { return kTop + 2 + line; }
constexpr int kNameColumn = kLeft + 5;
constexpr int kTaxColumn = kLeft + 17;

const std::string kExpenseMisc = "Expen Misc";

class CategoriesEditorTest : public EditorTest {
  protected:
    int run(Side side) { return categories_editor(side, kTop, kHeight, false); }

    void press(int key_class, int times = 1) {
        for (int i = 0; i < times; ++i)
            keys.press(key_class);
    }

    static std::string name_at(Side side, int position) {
        return trim(categories(side)[category_at(side, position)].name);
    }
    static Category& at(Side side, int position) {
        return categories(side)[category_at(side, position)];
    }
};

TEST_F(CategoriesEditorTest, IncomesOpenAtIncomeOneAndBothListsCanBeEditedInOneRun) {
    build({}, {"Food"}, {"Food"});
    press(key::Right);
    press(key::Down);
    keys.type("Salary\r");  // income 2
    press(key::Down, 2);    // over the expense title to expense 1, then 2
    keys.type("FOOD\r");    // refused: an expense is named so
    keys.type("Gas\r");
    press(key::Esc);
    EXPECT_EQ(run(Side::Income), 2);

    EXPECT_EQ(report_texts(),
              std::vector<std::string>{
                  "A category named \"FOOD\" has already been defined. Names must be unique."});
    EXPECT_EQ(name_at(Side::Income, 1), "Food");
    EXPECT_EQ(name_at(Side::Income, 2), "Salary");
    EXPECT_EQ(name_at(Side::Expense, 2), "Gas");
    EXPECT_NE(screen.text(row_of_line(1), kLeft + 1, 63).find("Income Categories"),
              std::string::npos);
    EXPECT_NE(screen.text(row_of_line(4), kLeft + 1, 63).find("Expense Categories"),
              std::string::npos);
    EXPECT_EQ(screen.text(row_of_line(3), kNameColumn, 6), "Salary");
    EXPECT_EQ(screen.text(row_of_line(3), kNameColumn + 31, 10), "Incom Misc");
    EXPECT_NE(screen.find_row(" (Used / Limit)  Incomes: 4 / 4   Expenses: 6 / 6 "), 0);
}

TEST_F(CategoriesEditorTest, ReservedCategoriesKeepTheirPlacesAndNames) {
    build({}, {}, {"Food"});
    press(key::Down);
    press(key::Right, 4);  // income 4, Incom Misc, on its number
    keys.type("1");
    press(key::Right);
    keys.type("x");
    press(key::Del);
    press(key::Ins);      // directly before the reserved entry, but no blank is left
    press(key::Down, 2);  // over the expense title to expense 5, Cash......
    press(key::Ins);
    press(key::Right, 2);
    keys.type("n");    // Cash...... never counts in cash flow
    press(key::Down);  // Cash (Net) may be changed
    keys.type("n\r");
    press(key::Esc);
    run(Side::Income);

    EXPECT_EQ(report_texts(),
              (std::vector<std::string>{
                  "You cannot change the order of a special reserved category.",
                  "Changing name of special reserved category not allowed.",
                  "Deleting special reserved category is not allowed.",
                  "Maximum number of categories already used - \"Change Limits\" first.",
                  "Inserting new category within special reserved categories is not allowed.",
                  "Total cash category is always \"No Cash Flow\"",
              }));
    EXPECT_EQ(name_at(Side::Income, 4), "Incom Misc");
    EXPECT_EQ(name_at(Side::Expense, 5), "Cash......");
    EXPECT_FALSE(at(Side::Expense, 5).cash_flow);
    EXPECT_FALSE(at(Side::Expense, 6).cash_flow);
}

TEST_F(CategoriesEditorTest, DeleteMovesTheReservedCategoriesUpAndInsertBeforeThemPushesThemDown) {
    build({}, {}, {"Food", "Gas", "Rent"});
    at(Side::Expense, 1).posted_count = 2;
    const int rent = category_at(Side::Expense, 3);
    press(key::Del);  // Food is in use
    press(key::Down, 2);
    press(key::Del);  // Rent, just above Expen Misc
    press(key::Esc);
    run(Side::Expense);

    EXPECT_EQ(report_texts(),
              std::vector<std::string>{"Deleting category which is in use is not allowed."});
    EXPECT_EQ(ledger().header.expense_used, 5);
    EXPECT_EQ(name_at(Side::Expense, 3), kExpenseMisc);
    EXPECT_EQ(name_at(Side::Expense, 5), "Cash (Net)");
    EXPECT_EQ(category_at(Side::Expense, 6), rent);
    EXPECT_FALSE(categories(Side::Expense)[rent].defined);

    reports().clear();
    press(key::Down, 2);
    press(key::Ins);  // at Expen Misc: the count grows, the reserved entries move down
    press(key::Esc);
    run(Side::Expense);
    EXPECT_TRUE(report_texts().empty());
    EXPECT_EQ(ledger().header.expense_used, 6);
    EXPECT_EQ(name_at(Side::Expense, 3), "");
    EXPECT_EQ(name_at(Side::Expense, 4), kExpenseMisc);
    EXPECT_EQ(name_at(Side::Expense, 6), "Cash (Net)");

    intermediate_save(false);
    EXPECT_EQ(header_on_disk().expense_used, 6);
    const int cash_net = category_at(Side::Expense, 6);
    EXPECT_EQ(category_on_disk(Side::Expense, cash_net).reverse_map, 6);
    EXPECT_EQ(category_on_disk(Side::Expense, 6).order_map, cash_net);
}

TEST_F(CategoriesEditorTest, TaxCodesAreStoredBehindASlashUnlessTheyFillTheField) {
    build({}, {"Salary"}, {"Food", "Gas", "Rent"});
    press(key::Down);  // expense 1 (the cursor starts there) to 2 and back
    press(key::Up);
    press(key::Right, 2);
    keys.type("ab\r");
    press(key::Down);
    keys.type("\\ab\r");
    press(key::Down);
    keys.type("L1234\r");
    press(key::Up, 3);  // over the title to income 2, which has no name
    keys.press(key::Enter);
    press(key::Up);
    keys.type(" \r");  // Salary: an empty code
    press(key::Esc);
    ledger().read_only = true;  // the changed flags stay to be seen
    run(Side::Expense);

    EXPECT_EQ(report_texts(),
              std::vector<std::string>{"Please name this category before changing its tax code."});
    EXPECT_EQ(at(Side::Expense, 1).tax_code, "/ab  ");
    EXPECT_EQ(at(Side::Expense, 2).tax_code, "/ab  ");
    EXPECT_EQ(at(Side::Expense, 3).tax_code, "L1234");
    EXPECT_EQ(at(Side::Income, 1).tax_code, "/    ");
    EXPECT_TRUE(at(Side::Income, 1).changed);
    EXPECT_EQ(screen.text(row_of_line(5), kTaxColumn, 5), "ab   ");
    EXPECT_EQ(screen.text(row_of_line(7), kTaxColumn, 5), "L1234");
    EXPECT_EQ(screen.text(row_of_line(2), kTaxColumn, 5), "     ");
}

TEST_F(CategoriesEditorTest, ChangingCashFlowOfACategoryWithAmountsAsksForAValidation) {
    build({}, {}, {"Food", "Gas", "Rent"});
    at(Side::Expense, 1).amounts[kActualBase + 3] = 1250;  // March only
    at(Side::Expense, 3).amounts[kBudgetBase + 12] = 4000;
    press(key::Right, 3);
    keys.type("n\r");  // Food: changed, with amounts
    press(key::Down);
    keys.type("x\r");  // Gas: neither answer
    keys.type("n\r");  // Gas: changed, no amounts
    press(key::Down);
    keys.type("y\r");  // Rent: already yes
    press(key::Esc);
    ledger().read_only = true;  // the changed flags stay to be seen
    run(Side::Expense);

    const std::string validate =
        "Changing the \"cash-flow\" attribute requires doing a \"Validate Register File\".";
    EXPECT_EQ(report_texts(),
              (std::vector<std::string>{validate, "This must be either \"Yes\" or \"No\"."}));
    EXPECT_FALSE(at(Side::Expense, 1).cash_flow);
    EXPECT_FALSE(at(Side::Expense, 2).cash_flow);
    EXPECT_TRUE(at(Side::Expense, 3).cash_flow);
    EXPECT_TRUE(at(Side::Expense, 2).changed);
    EXPECT_FALSE(at(Side::Expense, 3).changed);
}

TEST_F(CategoriesEditorTest, OrderSwapsWithinTheSideAndClosingResetsTheReportOrders) {
    build({}, {}, {"Food", "Gas", "Rent"});
    std::vector<std::int16_t>& order = ledger().expense_report_order;
    std::reverse(order.begin(), order.end());
    keys.type("4\r");  // Expen Misc's place
    keys.type("3\r");  // Food and Rent change places; the cursor follows Food
    keys.type("2\r");
    press(key::Esc);
    run(Side::Expense);

    EXPECT_EQ(report_texts(), std::vector<std::string>{"New index out of range for swapping."});
    EXPECT_EQ(name_at(Side::Expense, 1), "Rent");
    EXPECT_EQ(name_at(Side::Expense, 2), "Food");
    EXPECT_EQ(name_at(Side::Expense, 3), "Gas");
    EXPECT_EQ(screen.text(row_of_line(6), kNameColumn, 4), "Food");
    std::vector<std::int16_t> identity(order.size());
    std::iota(identity.begin(), identity.end(), std::int16_t{0});
    EXPECT_EQ(order, identity);
}

}  // namespace
}  // namespace velkor
