/*
 * Plays whole reconciliations of a bank statement through key scripts, from the set-up form to the
 * final acceptance or revert. Set-up saves the fixture and keeps its bytes and the account record;
 * run() feeds the keys to confirm_with_statement() and records the screen at each wait, and the
 * test then looks at the messages shown, the account in the ledger and the file. The scripts
 * depend on the fixture's three unconfirmed lines and their date order, since Enter acts on the
 * line under the cursor.
 */
#include "xacts/reconcile/reconcile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "register/ledger.h"
#include "register/line_sort.h"
#include "register/record_io.h"
#include "register/register_save.h"
#include "support/editor_register.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "transactions/reconcile_account.h"
#include "transactions/reconcile_state.h"
#include "ui/keys.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

using namespace editor_register;

// Binary mode keeps the bytes unchanged by line-end translation. A file that cannot be opened
// gives an empty string, not an error.
std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The calendar-year fixture: Checking, confirmed at 1500.00, holds three
// unconfirmed lines: Corner Market 25.00 on 1/15, Salary 3000.00 on 2/1 and
// Landlord 1100.00 on 2/3. Its figures are posted and saved first, so that
// the file on disk is what a reconciliation that changes nothing leaves.
class Reconcile : public EditorRegisterTest {
  protected:
    // Saving has to come before the bytes are read, or the first later save would itself change
    // the file. The name check ties index 1 to Checking, so a reordered fixture fails here and not
    // in some later figure.
    void SetUp() override {
        EditorRegisterTest::SetUp();
        open_fixture("calendar-2026.reg");
        ASSERT_TRUE(save_changes());
        saved_ = file_bytes(path());
        checking_ = 1;
        ASSERT_EQ(trim(ledger().accounts[checking_].name), "Checking");
        // A copy, because the ledger's own record changes during the run.
        before_ = ledger().accounts[checking_];
    }
    // The recorder is kept in a member so that the screens can still be searched after the command
    // returns. Calling shown() needs a run() before it and no reset in between.
    void run(const KeyScript& keys) {
        waits_ = std::make_unique<ScreenAtWaits>(screen_, keys.strokes);
        confirm_with_statement();
    }
    bool shown(const std::string& text) const { return waits_->first_wait_showing(text) >= 0; }
    const Account& checking() const { return ledger().accounts[checking_]; }

    // The set-up form filled for Checking: ending balance and date typed.
    static KeyScript set_up(const char* ending_balance) {
        // The two Downs step over the beginning balance and the field after it, leaving what the
        // form offers there; Alt-G then starts the reconciliation.
        KeyScript keys;
        keys.type("Checking\r").press(key::Down).press(key::Down);
        keys.type(ending_balance).type("\r").type("2/28/26\r").alt('G');
        return keys;
    }

    int checking_ = 0;
    Account before_;
    std::string saved_;
    testing::ScreenHarness screen_{false};
    std::unique_ptr<ScreenAtWaits> waits_;
};

// The confirmed balance starts at 1500.00, so the first difference is 4475.00 - 1500.00 = 2975.00.
// Confirming the 25.00 payment and the 3000.00 deposit gives 1500.00 - 25.00 + 3000.00 = 4475.00.
// The Landlord line of 1100.00 on 2/3 stays unconfirmed, and so supplies the remaining count and
// sum and both the earliest and latest dates.
TEST_F(Reconcile, ConfirmingTheStatementsLinesBalancesAndUpdatesTheAccount) {
    KeyScript keys = set_up("4475");
    keys.press(key::Enter).press(key::Enter).press(key::Esc);  // confirm 1/15 and 2/1
    keys.type(" ");                                            // the Ok button
    run(keys);
    EXPECT_TRUE(shown(" Confirm Transactions "));
    EXPECT_TRUE(shown(" Statement: $4475.00"));
    EXPECT_TRUE(shown("Difference:  $2975.00"));
    EXPECT_TRUE(shown("Statement balance matches your balance."));
    EXPECT_TRUE(shown("CONGRATULATIONS: Your account balances."));
    EXPECT_TRUE(shown("Total Confirmed Deposits:        +    $3000.00 (1)"));
    EXPECT_TRUE(shown("Total Confirmed Debits:          -      $25.00 (1)"));
    EXPECT_EQ(checking().confirmed_balance, 447500);
    EXPECT_EQ(checking().confirmed_date, date_encode(2026, 2, 28));
    EXPECT_EQ(checking().unconfirmed_payment_count, 1);
    EXPECT_EQ(checking().unconfirmed_payment_sum, 110000);
    EXPECT_EQ(checking().unconfirmed_deposit_count, 0);
    EXPECT_EQ(checking().unconfirmed_deposit_sum, 0);
    EXPECT_EQ(checking().earliest_unconfirmed, date_encode(2026, 2, 3));
    EXPECT_EQ(checking().latest_unconfirmed, date_encode(2026, 2, 3));
    // The figures adjusted during the command must equal those obtained by rebuilding them.
    EXPECT_EQ(figures(), rebuilt_figures());
    // What the file holds.
    ASSERT_TRUE(read_account(checking_));
    // The record has just been read again from disk, so the same figures now speak for the file
    // and not for memory.
    EXPECT_EQ(checking().confirmed_balance, 447500);
    EXPECT_EQ(checking().unconfirmed_payment_sum, 110000);
}

// The prompt and the amount typed stay in sight, the field's help below them.
TEST_F(Reconcile, AChangedEndingBalanceIsTypedInSight) {
    KeyScript keys = set_up("4475");
    keys.press(key::Enter).press(key::Esc);  // confirm 1/15 only: 1475.00
    keys.type("c").type("1475\r");           // Change ending balance
    keys.type(" ");                          // the Ok button
    run(keys);
    EXPECT_TRUE(shown("CONGRATULATIONS: Your account balances."));
    EXPECT_EQ(checking().confirmed_balance, 147500);
    // Finds the first wait at which the typed amount stands complete on row 24. The space after
    // 1475 keeps a longer number from matching.
    int typed = -1;
    for (std::size_t w = 0; w < waits_->waits() && typed < 0; ++w)
        if (waits_->row(w, 24).starts_with("New ending balance: 1475 "))
            typed = static_cast<int>(w);
    // Without this stop, -1 would be used as a wait index below.
    ASSERT_GE(typed, 0);
    EXPECT_TRUE(waits_->row(typed, 25).starts_with("<Backup> to abort change."));
    EXPECT_TRUE(shown("New ending balance:    4475.00"));  // offered before it was typed over
}

TEST_F(Reconcile, EveryWayOutWithoutAcceptingLeavesTheFileAsItWas) {
    struct Case {
        // The flag says whether the way out must pass the revert question; quitting the set-up
        // form comes before there is anything to revert.
        const char* name;
        KeyScript keys;
        bool reverts;
    };
    std::vector<Case> cases;
    // The form quit after a beginning balance was typed.
    cases.push_back({"quit", KeyScript().type("Checking\r").type("9999\r").press(key::Esc), false});
    // Confirmed lines taken back by the revert.
    KeyScript revert = set_up("1000");
    // Both lines confirmed make 4475.00, which cannot match a statement of 1000.00, so the script
    // leaves by "o" and answers the revert question with "y".
    revert.press(key::Enter).press(key::Enter).press(key::Esc);
    revert.type("o").type("y");
    cases.push_back({"revert", revert, true});
    // A balance changed, then the line unconfirmed again and the revert.
    KeyScript unconfirm = set_up("1000");
    // Enter confirms Corner Market, Up returns to it, and the space takes the mark off again. The
    // balance is back at 1500.00, so the new ending balance of 1475.00 does not match either.
    unconfirm.press(key::Enter).press(key::Up).type(" \r").press(key::Esc);
    unconfirm.type("c").type("1475\r").type("o").type("y");
    cases.push_back({"unconfirm", unconfirm, true});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.keys);
        EXPECT_EQ(shown("Do you want to revert to initial"), c.reverts);
        // Assigning a new recorder in run() would build it before destroying the old one; the
        // reset ends the old one first.
        waits_.reset();
        EXPECT_EQ(checking().confirmed_balance, before_.confirmed_balance);
        EXPECT_EQ(checking().confirmed_date, before_.confirmed_date);
        // The save writes out any change still held in memory, so the byte comparison covers the
        // ledger as well as the disk. The cases share one register, and each must hand it on
        // unchanged to the next.
        EXPECT_TRUE(save_changes());
        EXPECT_EQ(file_bytes(path()), saved_);
    }
}

// The statement is 100.00 lower than the two fixture lines give: 4475.00 - 100.00 = 4375.00. The
// difference is a Bank payment entered from within the reconciliation, which must then appear in
// the list to be confirmed. Landlord is left as the one unconfirmed payment, and the account's
// check numbering stays as it was before.
TEST_F(Reconcile, AMissingTransactionEnteredJoinsTheListAndKeepsTheCheckNumbering) {
    KeyScript keys = set_up("4375");
    keys.press(key::Enter).press(key::Enter).press(key::Esc);
    keys.type("e");  // Enter missing transactions
    keys.press(key::Enter).type("2/20/26\r").type("Bank\r").type("groc\r").press(key::Enter);
    keys.type("100\r").press(key::Enter).press(key::Esc);
    keys.press(key::Enter).press(key::Esc);  // the new line, confirmed
    keys.type(" ");
    run(keys);
    EXPECT_TRUE(shown(" Enter Transactions "));
    EXPECT_TRUE(shown("CONGRATULATIONS: Your account balances."));
    EXPECT_EQ(checking().confirmed_balance, 437500);
    EXPECT_EQ(checking().unconfirmed_payment_count, 1);
    EXPECT_EQ(checking().last_check_number, before_.last_check_number);
    EXPECT_EQ(checking().check_text, before_.check_text);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(Reconcile, SortingAgainReopensTheListInTheNewOrderFromItsFirstLine) {
    KeyScript keys = set_up("1000");
    keys.press(key::Down).press(key::Esc);  // leaves the cursor on line 2
    keys.type("s").type("a");               // by amount
    keys.press(key::Esc).type("o").type("y");
    run(keys);
    // The wait after the sort menu is the reopened list. If the menu never appeared, -1 + 1 gives
    // 0 and the next assertion fails.
    const int sorted = waits_->first_wait_showing("Check Number") + 1;
    ASSERT_GT(sorted, 0);
    EXPECT_NE(waits_->row(sorted, 3).find("Corner Market"), std::string::npos);
    EXPECT_NE(waits_->row(sorted, 4).find("Landlord"), std::string::npos);
    EXPECT_NE(waits_->row(sorted, 5).find("Salary"), std::string::npos);
    EXPECT_EQ(reconcile_state().sort_key, SortByAmount);
}

// The script holds no keys after Alt-G, so the command has to end by itself once it has warned.
TEST_F(Reconcile, AnAccountWithNothingUnconfirmedEndsTheCommand) {
    run(KeyScript().type("Savings\r").alt('G'));
    EXPECT_EQ(reported(ReportKind::Warning),
              std::vector<std::string>{"There are no unconfirmed transactions for this account."});
    EXPECT_EQ(file_bytes(path()), saved_);
}

// The first Alt-G meets an empty account field and gives the first error; "nothing" gives the
// second. CASH brings a warning instead, counted apart from the errors. After each refusal Esc and
// "y" give up the edit, and the last Esc leaves the form.
TEST_F(Reconcile, SetUpRefusesCashAndWillNotGoWithoutAnAccount) {
    KeyScript keys;
    keys.alt('G');
    keys.type("CASH\r").press(key::Esc).type("y");     // refused; the edit given up
    keys.type("nothing\r").press(key::Esc).type("y");  // names no account
    keys.press(key::Esc);
    run(keys);
    EXPECT_EQ(reported(ReportKind::Error),
              (std::vector<std::string>{"Please specify an account first.", "Invalid account."}));
    EXPECT_EQ(reported(ReportKind::Warning).size(), 1u);  // CASH is not reconciled
    EXPECT_EQ(file_bytes(path()), saved_);
}

}  // namespace
}  // namespace velkor
