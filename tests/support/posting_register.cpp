/*
 * Sets up a register with known slots for the posting tests and measures what posting does to it.
 * A test takes figures before and after a step and passes both to changes, which keeps just the
 * differences. BusyWatch records the busy messages shown meanwhile, and make_line builds the lines
 * to post. validate_in_place serves tests that run on a register file in a directory, and rebuilds
 * that file's figures.
 */
#include "support/posting_register.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/file.h"
#include "register/ledger.h"
#include "register/register_adoption.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "values/month_names.h"
#include "values/text.h"

namespace velkor {

namespace {

template <typename Record>
void add_figures(Figures& out, const char* table, std::size_t slot, const Record& record) {
    std::string name = trim(record.name);
    // A slot without a name is still counted, under its table and number, such as "Account4", so a
    // posting that lands in a blank slot shows up in the changes.
    if (name.empty()) name = table + std::to_string(slot);
    out[name + ".posted"] = record.posted_count;
    for (int m = 1; m <= 12; ++m)
        out[name + "." + std::string(kMonthShortNames[m])] = record.amounts[kActualBase + m];
}

}  // namespace

namespace {

void no_pause(int) {}

}  // namespace

void PostingRegisterTest::SetUp() {
    using namespace posting_register;
    RegisterTest::SetUp();
    set_pause_hook(no_pause);
    RegisterBuilder books(path(), kLimits);
    ASSERT_EQ(books.add_account("Checking"), kChecking);
    ASSERT_EQ(books.add_account("Savings"), kSavings);
    ASSERT_EQ(books.add_account("Visa"), kVisa);
    ASSERT_EQ(books.add_income("Salary"), kSalary);
    ASSERT_EQ(books.add_income("Gifts"), kGifts);
    ASSERT_EQ(books.add_expense("Food"), kFood);
    ASSERT_EQ(books.add_expense("Loan"), kLoan);
    Ledger& led = ledger();
    // These flags have no builder call here, so they are set straight in the ledger before finish
    // completes the register. They give the tests one account that confirms by itself and one
    // income and one expense outside the cash flow.
    led.accounts[kVisa].auto_confirm = true;
    led.incomes[kGifts].cash_flow = false;
    led.expenses[kLoan].cash_flow = false;
    books.finish();
    // CASH and the reserved categories are not added above, so their slots are checked once the
    // register is finished; the tests address them by these constants.
    ASSERT_EQ(cash_account(), kCash);
    ASSERT_EQ(reserved_category(ReservedCategory::IncomeMisc), kIncomeMisc);
    ASSERT_EQ(reserved_category(ReservedCategory::ExpenseMisc), kExpenseMisc);
    ASSERT_EQ(reserved_category(ReservedCategory::Cash), kCashCategory);
    ASSERT_EQ(reserved_category(ReservedCategory::CashNet), kCashNet);
}

void PostingRegisterTest::TearDown() {
    set_pause_hook(nullptr);
    RegisterTest::TearDown();
}

void BusyWatch::busy_start(std::string_view text, bool) { open_.emplace_back(text); }

// Busy texts nest, and the one opened last ends first: after starts A and B, the first call leaves
// B in message_ and the second leaves A. A call with nothing open changes nothing.
void BusyWatch::busy_done() {
    if (open_.empty()) return;
    message_ = open_.back();
    open_.pop_back();
}

std::vector<std::string> PostingRegisterTest::reported(ReportKind kind) {
    std::vector<std::string> out;
    for (const auto& [k, text] : reports()) {
        if (k == kind) out.push_back(text);
    }
    return out;
}

Figures figures() {
    const Ledger& led = ledger();
    Figures out;
    for (std::size_t k = 1; k < led.accounts.size(); ++k) {
        const Account& a = led.accounts[k];
        add_figures(out, "Account", k, a);
        // The name has to be formed just as add_figures forms it, or the figures of one account
        // would be split over two names.
        const std::string name =
            trim(a.name).empty() ? "Account" + std::to_string(k) : trim(a.name);
        out[name + ".unconfirmed_deposits"] = a.unconfirmed_deposit_count;
        out[name + ".unconfirmed_deposit_sum"] = a.unconfirmed_deposit_sum;
        out[name + ".unconfirmed_payments"] = a.unconfirmed_payment_count;
        out[name + ".unconfirmed_payment_sum"] = a.unconfirmed_payment_sum;
    }
    for (std::size_t k = 1; k < led.incomes.size(); ++k) {
        add_figures(out, "Income", k, led.incomes[k]);
    }
    for (std::size_t k = 1; k < led.expenses.size(); ++k) {
        add_figures(out, "Expense", k, led.expenses[k]);
    }
    return out;
}

// A figure that went from 500 to 800 is listed as 300, and one that stayed the same is left out. A
// name missing from before counts from 0, while a name found only in before is not listed.
Figures changes(const Figures& before, const Figures& after) {
    Figures out;
    for (const auto& [name, value] : after) {
        const auto old = before.find(name);
        const std::int64_t delta = value - (old == before.end() ? 0 : old->second);
        if (delta != 0) out[name] = delta;
    }
    return out;
}

XactLine make_line(int kind, int account, int category, std::int32_t amount, DayDate date,
                   const char* confirmation) {
    XactLine line;
    line.kind = static_cast<std::int16_t>(kind);
    line.account = static_cast<std::int16_t>(account);
    line.category = static_cast<std::int16_t>(category);
    line.amount = amount;
    line.date = date;
    line.confirmation = confirmation;
    line.payee = fit("Payee", 20);
    return line;
}

namespace testing {

// The register must be adopted and its contents read before the rebuild, which works on what is in
// memory, and closing comes last. A failed ASSERT leaves only this function, so the caller's test
// goes on unless it checks for the failure.
void validate_in_place(const std::string& directory) {
    const BusyWatch quiet;
    File file;
    ASSERT_TRUE(file.open(directory + "/VELKOR.REG", File::Mode::ReadWrite));
    ASSERT_EQ(adopt_register(file, false, directory + "/", JournalUse::Kept), AdoptResult::Adopted);
    read_register_contents();
    ASSERT_TRUE(rebuild_register(false));
    // EXPECT is used so that close_test_register still runs when closing reports a failure.
    EXPECT_TRUE(close_register());
    close_test_register();
}

}  // namespace testing

}  // namespace velkor
