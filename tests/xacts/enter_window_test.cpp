/*
 * Runs enter_new_transactions from scripted keys on a test register, then checks both what the
 * screen showed and what was filed. enter() hands the KeyScript to ScreenAtWaits, which keeps the
 * screen as it stood at each wait for a key, and the tests search those waits once the window has
 * closed. Records, month lists and figures are read from the ledger afterwards. Row 13 carries the
 * window's title, line n of an unscrolled batch stands on row 14 + n, and row 24 holds the entry
 * prompt.
 */
#include "xacts/entry/enter_window.h"

#include <gtest/gtest.h>

#include "register/ledger.h"
#include "register/record_io.h"
#include "session/screen_session.h"
#include "support/editor_register.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "transactions/entry_batch.h"
#include "ui/keys.h"
#include "values/text.h"
#include "values/today.h"
#include "xacts/entry/enter_transactions.h"

namespace velkor {
namespace {

using namespace editor_register;

class EnterWindow : public EditorRegisterTest {
  protected:
    void SetUp() override {
        EditorRegisterTest::SetUp();
        set_program_today(day(3, 15));
        start_screen_session();
        // A line dated before its account's confirmed_date makes the entry ask whether it has been
        // confirmed, and that question would swallow a key meant for the next field. With 1
        // January here the March dates below raise no question.
        for (int account : {kChecking, kSavings})
            ledger().accounts[account].confirmed_date = day(1, 1);
    }
    void enter(const KeyScript& keys) {
        waits_ = std::make_unique<ScreenAtWaits>(screen_, keys.strokes);
        enter_new_transactions();
    }
    // A failed read is recorded and the Xact is returned all the same, because ASSERT_TRUE can't
    // be used in a function that returns a value.
    static Xact record(int number) {
        Xact x;
        EXPECT_TRUE(read_xact(number, x));
        return x;
    }
    testing::ScreenHarness screen_{false};
    std::unique_ptr<ScreenAtWaits> waits_;
};

// The fields in the order they are asked: account, date, payee, category, check number (Enter
// takes the offer), amount, and a comment left empty.
KeyScript payment_line() { return KeyScript().type("Checking\r3/2\rGrocer\rFood\r\r12.50\r\r"); }

TEST_F(EnterWindow, PaymentTransferAndSplitAreFiledWhenTheWindowCloses) {
    enter(payment_line()
              .type("\r3/4\rSavings\r\r50\r\r\r")  // the transfer and its counterpart
              .type("\r3/6\rMarket\rsplit\r\r30\r\r")
              .type("Food\r20\r\r")
              .type("Rent\r\r\ry")  // the 10.00 offered; the split ends
              .press(key::Esc));
    const int shown = waits_->first_wait_showing("Market               Rent");
    ASSERT_GE(shown, 0);
    EXPECT_NE(waits_->row(shown, 13).find(" Enter Transactions "), std::string::npos);
    EXPECT_EQ(waits_->row(shown, 16).substr(1, 77),
              "Checking   3/4/91          Savings              Xfer Out              50.00  ");

    EXPECT_EQ(month_records(3), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Amounts are in cents. The transfer makes records 2 and 3 with the same 5000, one for each
    // account, and the split's parts, 2000 + 1000, add up to its header's 3000.
    const int kinds[] = {Payment,          TransferOut,     TransferIn, ExpenseSplitHeader,
                         ExpenseSplitPart, ExpenseSplitPart};
    const std::int32_t amounts[] = {1250, 5000, 5000, 3000, 2000, 1000};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(record(r).kind, kinds[r - 1]) << r;
        EXPECT_EQ(record(r).amount, amounts[r - 1]) << r;
    }
    EXPECT_EQ(record(3).account, kSavings);
    EXPECT_EQ(figures(), rebuilt_figures());
    EXPECT_EQ(ledger().accounts[kChecking].recent[0], 1);
}

TEST_F(EnterWindow, LinesDeletedInEditModeLeaveTheBatch) {
    enter(payment_line()
              .press(key::Up)  // off the entry line: Edit mode on line 1
              .press(key::Del)
              .press(key::Esc)  // back to the entry, on line 1 again
              .press(key::Esc));
    const int editing = waits_->first_wait_showing(" Edit  Transactions ");
    ASSERT_GE(editing, 0);
    // A wait holds the screen before its key is read, so the effect of Del first shows one wait
    // after Edit mode appears.
    EXPECT_NE(waits_->row(editing + 1, 15).find("This transaction deleted."), std::string::npos);
    const std::size_t last = waits_->waits() - 1;
    EXPECT_NE(waits_->row(last, 13).find(" Enter Transactions "), std::string::npos);
    EXPECT_EQ(waits_->row(last, 15).find("Grocer"), std::string::npos);
    EXPECT_EQ(waits_->row(last, 15).find("deleted"), std::string::npos);
    EXPECT_EQ(ledger().header.record_count, 0);
    EXPECT_TRUE(month_records(3).empty());
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EnterWindow, AFullBatchIsFollowedByOneStartingWithItsLastTenLines) {
    store({}, 200);
    for (int account : {kChecking, kSavings})
        ledger().accounts[account].confirmed_date = day(1, 1);
    KeyScript keys = KeyScript().type("Checking");  // then the default for the rest
    for (int n = 1; n <= 98; ++n)
        keys.type("\r\rPayee " + std::to_string(n) + "\rFood\r\r1\r\r");
    keys.press(key::Esc);  // line 11 of the second batch
    enter(keys);
    // The ten lines carried into the second batch were filed with the first, so closing the second
    // must not file them again: 98 records, not 108.
    EXPECT_EQ(ledger().header.record_count, 98);
    EXPECT_EQ(month_records(3).size(), 98u);
    const std::size_t last = waits_->waits() - 1;
    // The second batch: lines 1 to 10 are payees 89 to 98 (the last six
    // shown), the entry on line 11.
    EXPECT_NE(waits_->row(last, 15).find("Payee 93"), std::string::npos);
    EXPECT_NE(waits_->row(last, 20).find("Payee 98"), std::string::npos);
    EXPECT_EQ(waits_->row(last, 21).substr(1, 78), spaces(78));
    EXPECT_NE(waits_->row(last, 24).find("Account:"), std::string::npos);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EnterWindow, CursorUpFromTheEntryLineEditsTheLineAboveIt) {
    enter(payment_line()
              .type("\r\rBaker\rFood\r\r3\r\r")
              .type("\r\rButcher\rFood\r\r4\r\r")
              .press(key::Up)  // off the entry line, onto the butcher's line
              .press(key::Del)
              .press(key::Esc)
              .press(key::Esc));
    const int editing = waits_->first_wait_showing(" Edit  Transactions ");
    ASSERT_GE(editing, 0);
    EXPECT_NE(waits_->row(editing + 1, 17).find("This transaction deleted."), std::string::npos);
    EXPECT_NE(waits_->row(editing + 1, 15).find("Grocer"), std::string::npos);
    EXPECT_EQ(waits_->row(editing, 24), spaces(80));  // no entry prompt while editing
    EXPECT_EQ(ledger().header.record_count, 2);
}

TEST_F(EnterWindow, TheListKeepsItsFrameAfterAnAccountIsDefined) {
    enter(KeyScript()
              .press(key::F1)
              .type("d")          // "Define new account(s)"
              .press(key::Esc)    // the accounts editor left
              .press(key::Esc));  // the entry quit
    const std::size_t back = waits_->waits() - 1;
    ASSERT_NE(waits_->row(back, 24).find("Account:"), std::string::npos);
    // Index 79 is column 80, the right edge. Wait 0 comes before the options and the accounts
    // editor have covered anything, so it gives the frame to compare with.
    for (int row = 13; row <= 22; ++row)
        EXPECT_EQ(waits_->row(back, row).substr(79, 1), waits_->row(0, row).substr(79, 1))
            << "row " << row;
}

}  // namespace
}  // namespace velkor
