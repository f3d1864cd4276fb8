#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "printing/print_fixture.h"
#include "register/ledger.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/today.h"

namespace velkor {

// What an account shows in the summary, set straight into the ledger.
struct AccountState {
    MoneySum confirmed = 0;
    DayDate confirmed_date = 0;
    MoneySum deposits = 0;
    int deposit_count = 0;
    MoneySum debits = 0;
    int debit_count = 0;
    DayDate oldest = 0;
    DayDate newest = 0;
};

inline DayDate day(int year, int month, int day) { return date_encode(year, month, day); }

// A summary test: a print test (scratch directory, printer file, initial
// preferences) with a register in it and today fixed at 15 March 1991.
class SummaryTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        old_today_ = set_today_source([] { return CivilDate{1991, 3, 15}; });
        set_program_today(date_encode(1991, 3, 15));
    }

    void TearDown() override {
        close_test_register();
        set_today_source(old_today_);
        make_today_date_text();
        PrintTest::TearDown();
    }

    RegisterBuilder& book(RegisterLimits limits = kDefaultLimits) {
        builder_.emplace(path("VELKOR.REG"), limits);
        return *builder_;
    }

    // A month's budget or actual amount of an account or category.
    template <typename Entry>
    static MoneySum& budget(Entry& entry, int month) {
        return entry.amounts[kBudgetBase + month];
    }
    template <typename Entry>
    static MoneySum& actual(Entry& entry, int month) {
        return entry.amounts[kActualBase + month];
    }

    static void set_state(int index, const AccountState& state) {
        Account& account = ledger().accounts[index];
        account.confirmed_balance = state.confirmed;
        account.confirmed_date = state.confirmed_date;
        account.unconfirmed_deposit_sum = state.deposits;
        account.unconfirmed_deposit_count = static_cast<std::int16_t>(state.deposit_count);
        account.unconfirmed_payment_sum = state.debits;
        account.unconfirmed_payment_count = static_cast<std::int16_t>(state.debit_count);
        account.earliest_unconfirmed = state.oldest;
        account.latest_unconfirmed = state.newest;
    }

    // Accounts "Acct01", "Acct02" ... with nothing in them.
    static void add_numbered_accounts(RegisterBuilder& builder, int count) {
        for (int n = 1; n <= count; ++n)
            builder.add_account((n < 10 ? "Acct0" : "Acct") + std::to_string(n));
    }

    // Exchanges the accounts at two user positions.
    static void swap_positions(int a, int b) {
        int first = account_at(a);
        int second = account_at(b);
        ledger().accounts[a].order_map = static_cast<std::int16_t>(second);
        ledger().accounts[b].order_map = static_cast<std::int16_t>(first);
        ledger().accounts[first].reverse_map = static_cast<std::int16_t>(b);
        ledger().accounts[second].reverse_map = static_cast<std::int16_t>(a);
    }

    // The book most tests use: Visa shown before Checking, an undefined
    // account between them, and CASH with a balance of its own.
    void three_accounts() {
        RegisterBuilder& builder = book();
        int checking = builder.add_account("Checking");
        int closed = builder.add_account("Closed");
        int visa = builder.add_account("Visa");
        builder.finish();
        ledger().accounts[closed].defined = false;
        set_state(closed, {.confirmed = 777777});
        swap_positions(1, 3);
        set_state(checking, {.confirmed = 123456,
                             .confirmed_date = day(1991, 1, 31),
                             .deposits = 5000,
                             .deposit_count = 2,
                             .oldest = day(1991, 2, 2),
                             .newest = day(1991, 2, 20)});
        set_state(visa, {.confirmed = -20000,
                         .debits = 7525,
                         .debit_count = 3,
                         .oldest = day(1991, 3, 1),
                         .newest = day(1991, 3, 10)});
        set_state(cash_account(), {.confirmed = 99999, .deposits = 100, .deposit_count = 1});
    }

  private:
    std::optional<RegisterBuilder> builder_;
    TodaySource old_today_ = nullptr;
};

}  // namespace velkor
