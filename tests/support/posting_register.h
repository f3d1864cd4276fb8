#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "context/front_end.h"
#include "register/xact_line.h"
#include "support/register_fixture.h"

namespace velkor {

// A small register for posting tests, year 1991 (calendar fiscal year),
// month capacity 40. Accounts: Checking, Savings, Visa (auto-confirm), a
// blank slot and CASH. Incomes: Salary, Gifts (not in cash flow), a blank slot
// and Incom Misc. Expenses: Food, Loan (not in cash flow), a blank slot,
// Expen Misc, Cash...... and Cash (Net).
namespace posting_register {
constexpr RegisterLimits kLimits{40, 5, 4, 6};
constexpr int kChecking = 1, kSavings = 2, kVisa = 3, kUndefinedAccount = 4, kCash = 5;
constexpr int kSalary = 1, kGifts = 2, kUndefinedIncome = 3, kIncomeMisc = 4;
constexpr int kFood = 1, kLoan = 2, kUndefinedExpense = 3, kExpenseMisc = 4, kCashCategory = 5,
              kCashNet = 6;
}  // namespace posting_register

class PostingRegisterTest : public RegisterTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The texts reported so far of one kind.
    static std::vector<std::string> reported(ReportKind kind);
};

// Notes what the busy notices of the register core say.
class BusyWatch : public FrontEndOverride {
  public:
    // The text of the busy notice closed last.
    const std::string& message() const { return message_; }

    void busy_start(std::string_view text, bool warn) override;
    void busy_done() override;

  private:
    std::vector<std::string> open_;
    std::string message_;
};

// Every count and amount posting can touch, by name: "Checking.posted",
// "Checking.unconfirmed_payments", "Checking.unconfirmed_payment_sum",
// "Checking.Jan", "Food.posted", "Food.Jan" ... (TOTAL entries left out).
using Figures = std::map<std::string, std::int64_t>;
Figures figures();
// The figures that differ between two states, as after less before.
Figures changes(const Figures& before, const Figures& after);

XactLine make_line(int kind, int account, int category, std::int32_t amount, DayDate date,
                   const char* confirmation = "      ");

namespace testing {

// Opens `directory`/VELKOR.REG writable, validates it and closes it, so that
// its stored figures are the rebuilt ones.
void validate_in_place(const std::string& directory);

}  // namespace testing

}  // namespace velkor
