/*
 * Types a payment, a transfer and a split into the program through a pseudo-terminal, then decodes
 * the register file to see what was filed and posted. The file is read once before the program
 * starts and again after it has exited, and most checks compare the two, so they hold whatever
 * balances the fixture began with. The helpers at the top find records, accounts and categories in
 * those raw bytes without going through the program. A second run at the end shows that the saved
 * figures also come back on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "register/layout.h"
#include "register/record_codec.h"
#include "register/records.h"
#include "support/fixture_files.h"
#include "support/fixture_run.h"
#include "support/pinned_days.h"
#include "support/posting_register.h"
#include "support/pseudo_terminal.h"
#include "support/register_fixture.h"
#include "support/screen_shows.h"
#include "support/terminal_model.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;
using testing::TerminalModel;

// Serves both as the month slot of the index and as the position in a category's monthly amounts.
constexpr int kMarch = 3;

// The real program over a copy of the 2026 fixture register (Checking,
// Savings; Groceries, Rent), entering transactions through Alt-E.
class EntryRun : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-entry-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(pty_.ok());
        testing::copy_fixture("calendar-2026.reg", dir_ + "/VELKOR.REG");
        // Validation comes before the test takes its first copy of the bytes, so the differences
        // measured later come from the typed entries alone.
        testing::validate_in_place(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Waits until the screen shows every one of the texts at once.
    ::testing::AssertionResult shows(std::initializer_list<std::string> texts) {
        return testing::screen_shows_all(pty_, texts);
    }
    // Waits for the prompt line, then types the answer and Enter.
    void answer(std::initializer_list<std::string> screen, const std::string& keys) {
        // The list must not be empty, since its first text labels a failure. A failed assertion by
        // itself returns only from this helper; the listener in fail_fast.cpp is what turns it
        // into the end of the test.
        ASSERT_TRUE(shows(screen)) << *screen.begin();
        pty_.send(keys + "\r");
    }

    // Reads the file afresh on each call, so a result kept from before the run stays as the old
    // state.
    std::vector<std::uint8_t> file() const { return file_bytes(dir_ + "/VELKOR.REG"); }

    std::string dir_;
    PseudoTerminal pty_;
};

Xact record_on_disk(const std::vector<std::uint8_t>& bytes, const RegisterLimits& limits, int n) {
    return decode_xact(ConstBytes(bytes.data() + record_offset(limits, n), kXactReadSize));
}

// The account or expense category of that name as the file holds it.
Account account_on_disk(const std::vector<std::uint8_t>& bytes, const RegisterLimits& limits,
                        const std::string& name) {
    // Slots count from 1 up to and including the limit. The name is matched as a prefix, so
    // whatever follows it in the stored field does not matter, and the first match wins.
    for (int slot = 1; slot <= limits.account_slots; ++slot) {
        const Account account = decode_account(
            ConstBytes(bytes.data() + account_offset(limits, slot), kAccountReadSize));
        if (account.name.rfind(name, 0) == 0) return account;
    }
    // This failure is not fatal: the caller goes on with an empty account, and its own comparisons
    // may then fail too.
    ADD_FAILURE() << "no account " << name;
    return {};
}

// Searches the expense slots the way account_on_disk searches the accounts, with the same prefix
// match and the same empty result for a missing name.
Category expense_on_disk(const std::vector<std::uint8_t>& bytes, const RegisterLimits& limits,
                         const std::string& name) {
    for (int slot = 1; slot <= limits.expense_slots; ++slot) {
        const Category category =
            decode_category(ConstBytes(bytes.data() + expense_offset(limits, slot), kCategorySize));
        if (category.name.rfind(name, 0) == 0) return category;
    }
    ADD_FAILURE() << "no expense " << name;
    return {};
}

TEST_F(EntryRun, PaymentTransferAndSplitTypedInReachTheRegisterFile) {
    // The bytes returned by file() live only until the end of this statement, which is long enough
    // because limits is kept as a copy.
    const RegisterLimits limits = decode_header(ConstBytes(file().data(), kHeaderReadSize)).limits;
    const std::vector<std::uint8_t> before = file();
    const int march_before = month_index_in(before, limits, kMarch).count;
    ASSERT_TRUE(pty_.spawn({VELKOR_BINARY},
                           {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_,
                            testing::today_setting(testing::day_in_2026_registers())},
                           dir_));
    ASSERT_TRUE(shows({"Analysis"}));
    // The literal is split because e is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    pty_.send(
        "\x1b"
        "e");  // Alt-E

    // A payment.
    answer({" Enter Transactions ", "Account: Checking"}, "");
    answer({"Date: "}, "3/10/26");
    answer({"Payee: "}, "Corner Market");
    answer({"Expense Category: "}, "gro");
    answer({"Check Number: "}, "");
    answer({"Amount: $"}, "12.50");
    answer({"Comment: "}, "milk");
    // A transfer to Savings and the counterpart's comment.
    answer({"Corner Market", "Account: Checking"}, "");
    // The date typed for the payment is offered again, and a bare Enter keeps it.
    answer({"Date: Mar 10"}, "");
    // Naming an account as the payee makes this a transfer, filed as one record for each side.
    answer({"Payee: "}, "sav");
    answer({"Check Number: "}, "");
    answer({"Amount: $"}, "50");
    answer({"Comment: "}, "");
    answer({"Payment (Checking)", "Comment: "}, "");
    // A split of 100.00 into groceries and rent.
    answer({"Payment (Checking)", "Account: Checking"}, "");
    answer({"Date: Mar 10"}, "");
    answer({"Payee: "}, "Market");
    answer({"Expense Category: "}, "split");
    answer({"MULTIPLE", "Check Number: "}, "");
    answer({"Total Amount: $"}, "100");
    answer({"Comment: "}, "");
    answer({"Multiple Expenses", "Expense Category: "}, "gro");
    answer({"Partial Amount: $100.00"}, "60");
    answer({"Comment: "}, "");
    answer({"60.00", "Expense Category: "}, "rent");
    // The amount offered is what remains of the total, 100.00 less 60.00, and Enter accepts it as
    // the second part.
    answer({"Partial Amount: $40.00"}, "");
    answer({"Comment: "}, "");
    ASSERT_TRUE(shows({"Sum of parts equals"}));
    pty_.send("y");
    ASSERT_TRUE(shows({"Account: Checking", "Rent"}));
    pty_.send("\x1b");
    ASSERT_TRUE(shows({"Analysis"}));  // the menu bar again
    pty_.send("1");
    ASSERT_TRUE(shows({"Save register file"}));
    pty_.send("q");
    ASSERT_EQ(pty_.wait_exit(10000), 0);
    EXPECT_TRUE(testing::register_checked_sound(dir_));

    const std::vector<std::uint8_t> bytes = file();
    const MonthIndex march = month_index_in(bytes, limits, kMarch);
    // Six records come from three entries: one for the payment, two for the transfer, and a header
    // with two parts for the split. The assertion is fatal because the loop below indexes six
    // elements.
    ASSERT_EQ(march.count, march_before + 6);
    std::vector<Xact> filed;
    for (int i = 0; i < march.count; ++i)
        filed.push_back(record_on_disk(bytes, limits, march.records[i]));
    const std::vector<int> kinds = {
        Payment, TransferOut, TransferIn, ExpenseSplitHeader, ExpenseSplitPart, ExpenseSplitPart};
    const std::vector<Money> amounts = {1250, 5000, 5000, 10000, 6000, 4000};
    // Positions 0 to 5 are taken to be the new records in the order typed, which relies on the
    // fixture having nothing filed in March.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(filed[i].kind, kinds[i]);
        EXPECT_EQ(filed[i].amount, amounts[i]);
        // The index holds a date beside each record number, and it has to agree with the date in
        // the record itself.
        EXPECT_EQ(march.dates[i], filed[i].date);
    }
    EXPECT_EQ(std::string(filed[0].payee, 0, 13), "Corner Market");

    // What posting made of them: the unconfirmed sums and the month amounts.
    const Account checking_before = account_on_disk(before, limits, "Checking");
    const Account checking = account_on_disk(bytes, limits, "Checking");
    // The split counts as one payment through its header, not once for each part. The sum is
    // therefore 12.50 + 50.00 + 100.00 = 162.50, or 16250 cents.
    EXPECT_EQ(checking.unconfirmed_payment_count, checking_before.unconfirmed_payment_count + 3);
    EXPECT_EQ(checking.unconfirmed_payment_sum, checking_before.unconfirmed_payment_sum + 16250);
    const Account savings_before = account_on_disk(before, limits, "Savings");
    const Account savings = account_on_disk(bytes, limits, "Savings");
    EXPECT_EQ(savings.unconfirmed_deposit_sum, savings_before.unconfirmed_deposit_sum + 5000);
    // Groceries gets the payment and the first part of the split: 12.50 + 60.00 = 72.50.
    EXPECT_EQ(expense_on_disk(bytes, limits, "Groceries").amounts[kMarch],
              expense_on_disk(before, limits, "Groceries").amounts[kMarch] + 7250);
    EXPECT_EQ(expense_on_disk(bytes, limits, "Rent").amounts[kMarch],
              expense_on_disk(before, limits, "Rent").amounts[kMarch] + 4000);
    // Record 2 is the receiving side of the transfer, whose payee names the account the money came
    // from.
    EXPECT_EQ(std::string(filed[2].payee, 0, 18), "Payment (Checking)");

    // Started again, the account summary shows the three new payments beside
    // the two the register held.
    PseudoTerminal again;
    ASSERT_TRUE(again.spawn({VELKOR_BINARY},
                            {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_,
                             testing::today_setting(testing::day_in_2026_registers())},
                            dir_));
    ASSERT_TRUE(testing::screen_shows(again, "Analysis"));
    again.send(
        "\x1b"
        "a");  // Alt-A
    ASSERT_TRUE(testing::screen_shows(again, "Account Summary"));
    // The 162.50 entered above on top of the 1125.00 already unconfirmed gives 1287.50.
    ASSERT_TRUE(testing::screen_shows(again, "$1287.50 (  5)"));
    again.send("\x1b");
    ASSERT_TRUE(testing::screen_shows(again, "Analysis"));
    again.send("1");
    ASSERT_TRUE(testing::screen_shows(again, "Save register file"));
    again.send("q");
    EXPECT_EQ(again.wait_exit(10000), 0);
    EXPECT_TRUE(testing::register_checked_sound(dir_));
}

}  // namespace
}  // namespace velkor
