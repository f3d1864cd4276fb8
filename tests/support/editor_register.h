#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "register/records.h"
#include "support/register_fixture.h"

namespace velkor {

// A small register for the editor's tests, year 1991 (calendar fiscal year).
// Accounts: Checking, Savings, a blank slot and CASH. Incomes: Salary, a blank
// slot and Incom Misc. Expenses: Food, Rent, Expen Misc, Cash...... and
// Cash (Net). Stored transactions are posted as they are loaded, so the
// ledger holds what the register holds.
namespace editor_register {
constexpr int kChecking = 1, kSavings = 2, kCash = 4;
constexpr int kSalary = 1;
constexpr int kFood = 1, kRent = 2;
}  // namespace editor_register

class EditorRegisterTest : public RegisterTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the register anew with these transactions filed and posted and
    // the given month capacity.
    void store(const std::vector<Xact>& xacts, int month_capacity = 40);
    // Opens a copy of a fixture register, its filed transactions
    // posted (the fixtures hold no posted figures).
    void open_fixture(const std::string& name);
    // The record numbers of a month's index, in order.
    static std::vector<int> month_records(int slot);
    static std::vector<std::string> reported(ReportKind kind);
};

DayDate day(int month, int day_of_month);  // in 1991
Xact xact(int kind, int account, int category, std::int32_t amount, DayDate date,
          const char* payee = "Payee");

using Figures = std::map<std::string, std::int64_t>;
namespace editor_register {
// Every count, unconfirmed sum and month amount of the tables, by name:
// "Checking.posted", "Checking.unconfirmed_payment_sum", "Food.Jan" ...
// (named apart from the posting tests' figures, which leave some out).
Figures figures();
// What a rebuild from the filed transactions gives, the ledger restored after.
Figures rebuilt_figures();
}  // namespace editor_register

}  // namespace velkor
