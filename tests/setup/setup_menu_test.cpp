#include <gtest/gtest.h>

#include "setup/editor_fixture.h"
#include "shell/dispatch.h"
#include "ui/keys.h"
#include "values/text.h"

namespace velkor {
namespace {

constexpr int kSetupMenu = 5;
constexpr int kAccountsItem = 2;
constexpr int kExpensesItem = 3;
constexpr int kIncomesItem = 4;

class SetupMenuTest : public EditorTest {};

// Each editor is followed by a save that puts its changes on disk; the
// register stays loaded.
TEST_F(SetupMenuTest, AccountsExpensesAndIncomesRunTheirEditorsAndSave) {
    build({"Checking"});
    keys.press(key::Down);
    keys.press(key::Right);
    keys.type("Savings\r");
    keys.press(key::Esc);
    run_menu_item(kSetupMenu, kAccountsItem);
    EXPECT_EQ(trim(account_on_disk(account_at(2)).name), "Savings");

    keys.press(key::Right);
    keys.type("Food\r");  // expense 1, where Expenses starts
    keys.press(key::Esc);
    run_menu_item(kSetupMenu, kExpensesItem);
    EXPECT_EQ(trim(category_on_disk(Side::Expense, expense_at(1)).name), "Food");

    keys.press(key::Right);
    keys.type("Salary\r");  // income 1, where Incomes starts
    keys.press(key::Esc);
    run_menu_item(kSetupMenu, kIncomesItem);
    EXPECT_EQ(trim(category_on_disk(Side::Income, income_at(1)).name), "Salary");

    EXPECT_TRUE(ledger().register_read);
    EXPECT_TRUE(report_texts().empty()) << report_texts().front();
}

}  // namespace
}  // namespace velkor
