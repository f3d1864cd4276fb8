#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "register/layout.h"
#include "register/record_codec.h"
#include "register/records.h"
#include "support/fixture_files.h"
#include "support/fixture_run.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// A screen to wait for, then the keys to type there.
struct Step {
    std::vector<std::string> screen;
    std::string keys;
};

// The real program on a validated copy of the 2026 register (Checking 101
// Corner Market 25.00 in January, the salary and Landlord 1100.00 in
// February), ended by a hang-up or a termination signal in the middle of
// work. Whatever it was doing, the register it leaves is sound.
class HangupRun : public testing::FixtureRun {
  protected:
    HangupRun() : FixtureRun("calendar-2026.reg", testing::day_in_2026_registers()) {}

    // The register validated, then the program started on it.
    void begin(PseudoTerminal& pty) {
        testing::copy_fixture("calendar-2026.reg", register_path());
        validate();
        ASSERT_TRUE(pty.ok());
        start(pty);
    }
    static void type(PseudoTerminal& pty, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            for (const std::string& text : step.screen)
                ASSERT_TRUE(testing::screen_shows(pty, text));
            pty.send(step.keys);
        }
    }
    // The signal, the program's end by it, and `velkor check` content.
    void end_by(PseudoTerminal& pty, int signal) const {
        ASSERT_EQ(::kill(pty.child(), signal), 0);
        ASSERT_EQ(pty.wait_exit(10000), 128 + signal);
        EXPECT_TRUE(checked_sound());
    }

    std::vector<std::uint8_t> bytes() const { return file_bytes(register_path()); }
    RegisterLimits limits() const {
        return decode_header(ConstBytes(bytes().data(), kHeaderReadSize)).limits;
    }
    // The transactions filed in a month slot, as the file holds them.
    std::vector<Xact> filed(int slot) const {
        const std::vector<std::uint8_t> file = bytes();
        const RegisterLimits l = limits();
        const MonthIndex index = month_index_in(file, l, slot);
        std::vector<Xact> xacts;
        for (int k = 0; k < index.count; ++k)
            xacts.push_back(decode_xact(
                ConstBytes(file.data() + record_offset(l, index.records[k]), kXactReadSize)));
        return xacts;
    }
    static std::vector<std::string> payees(const std::vector<Xact>& xacts) {
        std::vector<std::string> names;
        for (const Xact& x : xacts)
            names.push_back(trim(x.payee));
        return names;
    }
};

constexpr int kJanuary = 1, kFebruary = 2, kMarch = 3;

// A payment typed whole, from its Account step to the next line's.
std::vector<Step> payment(const std::string& payee, const std::string& amount) {
    return {{{"Account: Checking"}, "\r"}, {{"Date: "}, "3/10/26\r"},
            {{"Payee: "}, payee + "\r"},   {{"Expense Category: "}, "gro\r"},
            {{"Check Number: "}, "\r"},    {{"Amount: $"}, amount + "\r"},
            {{"Comment: "}, "\r"},         {{payee, "Account: Checking"}, ""}};
}

std::vector<Step> joined(std::vector<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const std::vector<Step>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Ended in the entry window, the complete transactions are filed and the one
// being entered, with a split or transfer it leaves unwhole, is not.
TEST_F(HangupRun, EntryKeepsTheCompleteTransactionsOnly) {
    struct Case {
        const char* name;
        int signal;
        std::vector<Step> steps;
        std::vector<std::string> march;  // the payees filed in March
    };
    const Case cases[] = {
        {"a line being entered",
         SIGHUP,
         joined({payment("Shop A", "11"),
                 payment("Shop B", "22"),
                 {{{"Account: Checking"}, "\r"},
                  {{"Date: "}, "\r"},
                  {{"Payee: "}, "Shop C\r"},
                  {{"Expense Category: "}, ""}}}),
         {"Shop A", "Shop B"}},
        {"a split whose parts fall short",
         SIGTERM,
         joined({payment("Shop A", "11"),
                 {{{"Account: Checking"}, "\r"},
                  {{"Date: "}, "\r"},
                  {{"Payee: "}, "Market\r"},
                  {{"Expense Category: "}, "split\r"},
                  {{"MULTIPLE", "Check Number: "}, "\r"},
                  {{"Total Amount: $"}, "100\r"},
                  {{"Comment: "}, "\r"},
                  {{"Multiple Expenses", "Expense Category: "}, "gro\r"},
                  {{"Partial Amount: $100.00"}, "60\r"},
                  {{"Comment: "}, "\r"},
                  {{"60.00", "Expense Category: "}, ""}}}),
         {"Shop A"}},
        {"a transfer's counterpart in its comment",
         SIGHUP,
         joined({payment("Shop A", "11"),
                 {{{"Account: Checking"}, "\r"},
                  {{"Date: "}, "\r"},
                  {{"Payee: "}, "sav\r"},
                  {{"Check Number: "}, "\r"},
                  {{"Amount: $"}, "50\r"},
                  {{"Comment: "}, "\r"},
                  {{"Payment (Checking)", "Comment: "}, ""}}}),
         {"Shop A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PseudoTerminal pty;
        begin(pty);
        pty.send(
            "\x1b"
            "e");  // Alt-E
        type(pty, c.steps);
        end_by(pty, c.signal);
        EXPECT_EQ(payees(filed(kMarch)), c.march);
    }
}

// Ended in View/Edit, the edits made are written back and saved.
TEST_F(HangupRun, ViewEditKeepsTheEditsMade) {
    PseudoTerminal pty;
    begin(pty);
    type(pty, {{{"Analysis"}, "\x1bv"},  // Alt-V
               {{" Transaction Search Criteria "}, "\t\t\t\t\t1/1/2026\r"},
               {{"First date: Jan 1, 2026"}, "12/31/2026\r"},
               {{"Last date: Dec 31, 2026"}, "\x1bg"},  // Alt-G: Go
               {{"Number of transactions: 3"}, "\r"},
               {{" Edit Transactions ", "Corner Market", "Landlord"},
                "\x1bOC\x1bOC\x1bOC\x1bOC\x1bOC\x1bOC"},
               {{"Corner Market"}, "30\r"},
               {{"30.00"}, "\x1bOB\x1bOB\x1bOD\x1bOD\x1bOD\x1bOD\x1bOD"},
               {{"Landlord"}, "3/3/26\r"},
               {{"3/3/26"}, ""}});
    end_by(pty, SIGHUP);
    const std::vector<Xact> january = filed(kJanuary);
    ASSERT_EQ(payees(january), (std::vector<std::string>{"Corner Market"}));
    EXPECT_EQ(january[0].amount, 3000);
    EXPECT_EQ(payees(filed(kFebruary)), (std::vector<std::string>{"...Deposit..."}));
    EXPECT_EQ(payees(filed(kMarch)), (std::vector<std::string>{"Landlord"}));
}

// Ended before the statement is accepted, the reconciliation is reverted.
TEST_F(HangupRun, AReconciliationNotAcceptedIsReverted) {
    PseudoTerminal pty;
    begin(pty);
    type(pty, {{{"Analysis"}, "\x1br"},  // Alt-R
               {{" Setup Account Confirmation ", "Which Account"}, "Checking\r"},
               {{"Beginning Balance:   $1500.00"}, "\t\t4475\r"},
               {{"Ending Balance:   $4475.00"}, "2/28/26\r"},
               {{"Confirmation String: EndFeb"}, "\x1bg"},  // Alt-G
               {{" Confirm Transactions ", "Corner Market", "Landlord"}, "\r"},
               {{"Your:  $1475.00"}, ""}});
    end_by(pty, SIGHUP);
    const std::vector<Xact> january = filed(kJanuary);
    ASSERT_EQ(january.size(), 1u);
    EXPECT_EQ(january[0].confirmation, spaces(6));
    const Account checking =
        decode_account(ConstBytes(bytes().data() + account_offset(limits(), 1), kAccountReadSize));
    EXPECT_EQ(checking.confirmed_balance, 150000);
    EXPECT_EQ(checking.unconfirmed_payment_count, 2);
}

// Ended while a standard set's block is under review, the block is
// discarded: the set keeps its line, nothing is filed and it is not used.
TEST_F(HangupRun, AStandardBlockUnderReviewIsDiscarded) {
    PseudoTerminal pty;
    begin(pty);
    type(pty, {{{"Analysis"}, "\x1bs"},  // Alt-S
               {{"Standard Transactions Set Title", "Add to Set"}, "Rent\r"},
               {{" 1 Rent"},
                "\x1b"
                "a"},  // Alt-A: Add to Set
               {{" Set 1: Rent ", "Account: "}, "Checking\r"},
               {{"Payee: "}, "Landlord\r"},
               {{"Expense Category: "}, "rent\r"},
               {{"Check Number: "}, "\r"},
               {{"Amount: $"}, "1100\r"},
               {{"Comment: "}, "\r"},
               {{"Std 1", "Landlord", "Account: "}, "\x1b"},
               {{"Standard Transactions Set Title", "Add to Set"},
                "\x1b"
                "u"},  // Alt-U: Use
               {{"Default date for this block of transactions: "}, "3/3/26\r"},
               {{" Standard Transactions ", "3/3/26", "Landlord"}, ""}});
    end_by(pty, SIGTERM);
    EXPECT_TRUE(filed(kMarch).empty());
    EXPECT_EQ(payees(filed(kSlotStandard)), (std::vector<std::string>{"Landlord"}));
    const std::vector<std::uint8_t> file = bytes();
    EXPECT_EQ(decode_std_set(ConstBytes(file.data() + kStdSetOffset, kStdSetSize)).last_used, 0);
}

}  // namespace
}  // namespace velkor
