#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/register_validation.h"
#include "support/register_fixture.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {

// A small register, year 1991 from January, month capacity 40, for
// validation. Accounts: Checking, Savings, two free slots and CASH. Incomes:
// Salary, two free slots and Incom Misc. Expenses: Food, Loan (not in cash
// flow), a free slot, Expen Misc, Cash...... and Cash (Net). Today is
// 15 June 1991; the busy window never pauses.
class ValidationTest : public RegisterTest {
  protected:
    static constexpr RegisterLimits kLimits{40, 5, 4, 6};
    static constexpr int kChecking = 1, kSavings = 2, kCash = 5;
    static constexpr int kSalary = 1, kIncomeMisc = 4;
    static constexpr int kFood = 1, kLoan = 2, kExpenseMisc = 4, kCashCategory = 5, kCashNet = 6;

    void SetUp() override {
        RegisterTest::SetUp();
        old_today_ = set_today_source([] { return CivilDate{1991, 6, 15}; });
        old_pause_ = set_pause_hook([](int) {});
        builder_ = std::make_unique<RegisterBuilder>(path(), kLimits);
        ASSERT_EQ(builder_->add_account("Checking"), kChecking);
        ASSERT_EQ(builder_->add_account("Savings"), kSavings);
        ASSERT_EQ(builder_->add_income("Salary"), kSalary);
        ASSERT_EQ(builder_->add_expense("Food"), kFood);
        ASSERT_EQ(builder_->add_expense("Loan"), kLoan);
        ledger().expenses[kLoan].cash_flow = false;
    }

    void TearDown() override {
        set_pause_hook(old_pause_);
        set_today_source(old_today_);
        RegisterTest::TearDown();
    }

    static Xact xact(XactKind kind, int account, int category, Money amount, DayDate date,
                     const std::string& payee = "Payee") {
        Xact x;
        x.kind = kind;
        x.account = static_cast<std::int16_t>(account);
        x.category = static_cast<std::int16_t>(category);
        x.amount = amount;
        x.date = date;
        x.payee = payee;
        x.payee.resize(20, ' ');
        return x;
    }

    int add(const Xact& x, const std::string& comment = {}) {
        return builder_->add_xact(x, comment);
    }
    void finish() { builder_->finish(); }

    // Validates, striking the Ok button under the table; answers the screen as
    // it stood then.
    std::vector<std::string> validate(bool reset_payees = false) {
        ScreenAtWaits waits(screen_, " ");
        validate_register(reset_payees);
        std::vector<std::string> rows;
        for (int row = 1; waits.waits() == 1 && row <= 25; ++row)
            rows.push_back(waits.row(0, row));
        return rows;
    }

    // The transactions and comments shown on a row of the table, as "3/1".
    static std::string counts(const std::vector<std::string>& rows, int row) {
        const std::string& text = rows.at(row - 1);
        return trim(text.substr(34, 5)) + "/" + trim(text.substr(49, 5));
    }

    static std::vector<std::int16_t> filed(int slot) {
        MonthIndex index;
        read_month_index(slot, index);
        return {index.records.begin(), index.records.begin() + index.count};
    }

    static std::vector<std::string> texts(ReportKind kind) {
        std::vector<std::string> out;
        for (const auto& [reported, text] : reports())
            if (reported == kind) out.push_back(text);
        return out;
    }

    static DayDate day(int month, int d) { return date_encode(1991, month, d); }

    testing::ScreenHarness screen_{false};  // reports go to the test's own sink

  private:
    std::unique_ptr<RegisterBuilder> builder_;
    TodaySource old_today_ = nullptr;
    PauseHook old_pause_ = nullptr;
};

}  // namespace velkor
