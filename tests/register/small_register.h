#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "register/ledger.h"
#include "register/register_adoption.h"
#include "support/files_fixture.h"

namespace velkor {

// A small register with a few accounts, categories and a transaction, for
// the tests of saving it.
class SmallRegisterTest : public FilesTest {
  protected:
    // Built, loaded and unchanged; left open as the builder leaves it, its
    // writes going straight to the file.
    void build() {
        RegisterBuilder builder(path());
        checking_ = builder.add_account("Checking");
        builder.add_account("Savings");
        builder.add_income("Salary");
        food_ = builder.add_expense("Food");
        Xact payment;
        payment.kind = Payment;
        payment.account = static_cast<std::int16_t>(checking_);
        payment.category = static_cast<std::int16_t>(food_);
        payment.amount = 1250;
        payment.date = 18000;
        builder.add_xact(payment, "weekly shopping");
        builder.finish();
        before_ = file_bytes(path());
    }

    // Closes the register and opens it for writing as the program does, so
    // that its changes go through the journal.
    void open_for_writing() {
        close_test_register();
        File file;
        ASSERT_TRUE(file.open(path(), File::Mode::ReadWrite));
        ASSERT_EQ(adopt_register(file, false, path(""), JournalUse::Kept), AdoptResult::Adopted);
        read_register_contents();
    }

    // A changed account, budget and header, as a save writes them.
    void change_tables() {
        Ledger& l = ledger();
        l.accounts[checking_].confirmed_balance = 4200;
        l.accounts[checking_].changed = true;
        l.expenses[food_].amounts[kBudgetBase + 3] = 999;
        l.expenses[food_].changed = true;
        l.header_changed = true;
    }

    int checking_ = 0;
    int food_ = 0;
    std::vector<std::uint8_t> before_;
};

}  // namespace velkor
