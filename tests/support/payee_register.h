#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "register/frequent_payees.h"
#include "register/ledger.h"
#include "register/xact_line.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {

// A register of 1991 with the accounts Checking and Savings (and CASH), the
// income Salary and the expenses Food and Rent, its frequent-payee list
// filled by keeping the transactions a test gives.
class PayeeRegisterTest : public RegisterTest {
  protected:
    static constexpr int kChecking = 1, kSavings = 2;
    static constexpr int kSalary = 1, kFood = 1, kRent = 2;

    void SetUp() override {
        RegisterTest::SetUp();
        RegisterBuilder books(path(), RegisterLimits{40, 5, 4, 6});
        ASSERT_EQ(books.add_account("Checking"), kChecking);
        ASSERT_EQ(books.add_account("Savings"), kSavings);
        ASSERT_EQ(books.add_income("Salary"), kSalary);
        ASSERT_EQ(books.add_expense("Food"), kFood);
        ASSERT_EQ(books.add_expense("Rent"), kRent);
        books.finish();
        ASSERT_TRUE(ledger_allocate_payees());
    }

    static Xact xact(int kind, int account, int category, Money amount, const char* payee,
                     const char* check = "      ") {
        Xact x;
        x.kind = static_cast<std::int16_t>(kind);
        x.account = static_cast<std::int16_t>(account);
        x.category = static_cast<std::int16_t>(category);
        x.amount = amount;
        x.date = date_encode(1991, 3, 5);
        x.payee = fit(payee, 20);
        x.check_number = check;
        return x;
    }

    // Keeps the transaction `times` times in the frequent-payee list.
    static void keep(const Xact& x, int times = 1) {
        for (int n = 0; n < times; ++n)
            keep_frequent_payee(x);
    }

    static std::vector<std::string> reported(ReportKind kind) {
        std::vector<std::string> texts;
        for (const auto& [k, text] : reports())
            if (k == kind) texts.push_back(text);
        return texts;
    }
};

}  // namespace velkor
