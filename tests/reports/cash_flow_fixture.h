/*
 * Supplies the book, the queued keys and the text helpers that tests of the cash-flow reports
 * share. SetUp prepares the screen session but no book: a test calls small_book() before it runs a
 * report, because the year and its fiscal offset vary. A printout is read back through printed()
 * and can be compared with a stored text from expected(), both with plain line ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "queries/report_period.h"
#include "reports/category_sort.h"
#include "session/screen_session.h"
#include "summary_fixture.h"
#include "support/menu_test_support.h"

namespace velkor {

// A small book with a quarter of actual amounts (today is 15 March 1991)
// and a budget for every month:
//   incomes  Salary, Interest, Gift (not in cash flow)
//   expenses Rent, Food, Hobby (not in cash flow), Closed (undefined)
//   accounts Checking, Savings
class CashFlowTest : public SummaryTest {
  protected:
    void SetUp() override {
        SummaryTest::SetUp();
        start_screen_session();
    }

    void TearDown() override {
        // Puts the report orders back so that none carries over into the next test.
        reset_report_orders();
        SummaryTest::TearDown();
    }

    void small_book(int year = 1991, int fiscal_offset = 0) {
        builder_.emplace(path("VELKOR.REG"), RegisterLimits{200, 3, 4, 7}, year, fiscal_offset);
        RegisterBuilder& builder = *builder_;
        salary = builder.add_income("Salary");
        interest = builder.add_income("Interest");
        gift = builder.add_income("Gift");
        rent = builder.add_expense("Rent");
        food = builder.add_expense("Food");
        hobby = builder.add_expense("Hobby");
        closed = builder.add_expense("Closed");
        checking = builder.add_account("Checking");
        savings = builder.add_account("Savings");
        builder.finish();
        ledger().expenses[closed].defined = false;
        for (int index : {salary, interest})
            ledger().incomes[index].cash_flow = true;
        for (int index : {rent, food})
            ledger().expenses[index].cash_flow = true;
        ledger().incomes[gift].cash_flow = false;
        ledger().expenses[hobby].cash_flow = false;
        for (int month = 1; month <= 12; ++month) {
            // Counted budget per month: 3010.00 of incomes less 1300.00 of expenses less 500.00
            // into Savings leaves 1210.00, or 14520.00 for the year.
            budget(ledger().incomes[salary], month) = 300000;
            budget(ledger().incomes[interest], month) = 1000;
            budget(ledger().expenses[rent], month) = 90000;
            budget(ledger().expenses[food], month) = 40000;
            budget(ledger().expenses[hobby], month) = 5000;
            budget(ledger().accounts[savings], month) = 50000;
        }
        const int months[] = {1, 2, 3};
        for (int month : months) {
            actual(ledger().incomes[salary], month) = 300000;
            actual(ledger().incomes[interest], month) = 1000 + 25 * month;
            actual(ledger().incomes[gift], month) = month == 2 ? 10000 : 0;
            actual(ledger().expenses[rent], month) = 90000;
            // Gives 375.00, 400.00 and 425.00: single months differ from the budget, but the
            // quarter's 1200.00 equals it.
            actual(ledger().expenses[food], month) = 35000 + 2500 * month;
            actual(ledger().expenses[hobby], month) = 6000;
            actual(ledger().accounts[checking], month) = 120000;
            actual(ledger().accounts[savings], month) = 50000;
        }
        // Has to come last: the amounts and cash-flow flags above are written straight into the
        // ledger, and the totals are derived from them.
        recompute_totals(all_months());
    }

    // An expected report kept beside the tests, with "\n" line ends.
    static std::string expected(const std::string& name) {
        std::ifstream file(std::string(VELKOR_TEST_DIR) + "/expected/" + name, std::ios::binary);
        // ASSERT works only in a void function, so a file that cannot be opened is reported by
        // name here and an empty text is returned.
        EXPECT_TRUE(file) << name;
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // VELKOR.OUT with its CR LF line ends made "\n".
    std::string printed() {
        std::string text = contents("VELKOR.OUT");
        std::string plain;
        for (char c : text)
            if (c != '\r') plain += c;
        return plain;
    }

    testing::LateInput keys{screen_};
    int salary = 0, interest = 0, gift = 0, rent = 0, food = 0, hobby = 0, closed = 0;
    int checking = 0, savings = 0;

  private:
    // Empty until small_book() supplies the constructor's arguments; a second call replaces the
    // builder.
    std::optional<RegisterBuilder> builder_;
};

}  // namespace velkor
