/*
 * Checks the defaults offered when a reconciliation starts, the reading of what the user types,
 * and the account's figures once it is accepted. The date and text tests call functions that work
 * from their arguments, so they need no fixture. The last test stores transactions, fills a
 * ReconcileState by hand and passes it to finish_reconciliation, then reads the result from the
 * ledger.
 */
#include <gtest/gtest.h>

#include <utility>

#include "register/ledger.h"
#include "register/line_sort.h"
#include "support/editor_register.h"
#include "transactions/reconcile_account.h"
#include "transactions/reconcile_state.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using namespace editor_register;

TEST(ReconcileDates, StatementDatesFollowTheLastStatement) {
    struct Case {
        CivilDate last, beginning, ending;
    };
    // The beginning is the day after the last statement. The ending keeps the day number in the
    // next month, cut to that month's length: January 31 gives February 28, or 29 in 1992. March
    // 30 is not a month's end, so it gives April 30, while April 30 is one and gives May 31.
    const Case cases[] = {
        {{1991, 1, 31}, {1991, 2, 1}, {1991, 2, 28}},
        {{1992, 1, 31}, {1992, 2, 1}, {1992, 2, 29}},
        {{1990, 12, 15}, {1990, 12, 16}, {1991, 1, 15}},
        {{1991, 4, 30}, {1991, 5, 1}, {1991, 5, 31}},  // a month's last day: the next one's
        {{1991, 3, 30}, {1991, 3, 31}, {1991, 4, 30}},
        {{1991, 12, 31}, {1992, 1, 1}, {1992, 1, 31}},
    };
    for (const Case& c : cases) {
        const DayDate last = date_encode(c.last.year, c.last.month, c.last.day);
        EXPECT_EQ(default_beginning_date(last),
                  date_encode(c.beginning.year, c.beginning.month, c.beginning.day))
            << c.last.month << "/" << c.last.day;
        EXPECT_EQ(default_ending_date(last),
                  date_encode(c.ending.year, c.ending.month, c.ending.day))
            << c.last.month << "/" << c.last.day;
    }
    // Never reconciled, or no month left to hold the statement: no default.
    EXPECT_EQ(default_beginning_date(0), 0);
    EXPECT_EQ(default_ending_date(0), 0);
    EXPECT_EQ(default_ending_date(date_encode(2099, 12, 15)), 0);
}

TEST(ReconcileDates, ConfirmationStringAndSortKeyFromWhatWasTyped) {
    // The prefix follows the day of the month, with the step from Mid to End between 20 and 21.
    // Date 0 has no month, so a fixed string of the same six characters stands in.
    EXPECT_EQ(confirmation_for(date_encode(1991, 3, 25)), "EndMar");
    EXPECT_EQ(confirmation_for(date_encode(1991, 3, 5)), "BegMar");
    EXPECT_EQ(confirmation_for(date_encode(1991, 3, 20)), "MidMar");
    EXPECT_EQ(confirmation_for(date_encode(1991, 3, 21)), "EndMar");
    EXPECT_EQ(confirmation_for(0), "Confrm");
    // Case does not matter and one letter can be enough. Text that fits no key, and empty text,
    // fall back to the date.
    const std::pair<const char*, int> sorts[] = {
        {"amount", SortByAmount}, {"Check", SortByCheckNumber},
        {"i", SortBySide},        {"No sort", SortNone},
        {"payee", SortByPayee},   {"Date", SortByDate},
        {"xyz", SortByDate},      {"", SortByDate},
    };
    for (const auto& [text, key] : sorts)
        EXPECT_EQ(sort_key_for(text), key) << text;
}

// The unconfirmed figures come from every transaction of the account, not
// only from the lines worked on.
TEST_F(EditorRegisterTest, UnconfirmedFiguresAreRebuiltFromAllTheAccountsTransactions) {
    store({xact(Payment, kChecking, kFood, 1000, day(1, 5)),
           xact(Payment, kChecking, kRent, 2000, day(3, 5)),
           xact(Deposit, kChecking, kSalary, 5000, day(6, 5)),
           xact(Payment, kSavings, kFood, 700, day(2, 5))});
    ReconcileState state;
    state.account = kChecking;
    state.ending_balance = 12345;
    state.ending_date = day(1, 31);
    state.work_list = {1};  // a list that holds only the first line
    finish_reconciliation(state, ReconcileEnd::Accepted);
    const Account& checking = ledger().accounts[kChecking];
    EXPECT_EQ(checking.confirmed_balance, 12345);
    // Checking has payments of 1000 and 2000; the 700 belongs to Savings. The line on the work
    // list still counts, as it was not confirmed.
    EXPECT_EQ(checking.unconfirmed_payment_count, 2);
    EXPECT_EQ(checking.unconfirmed_payment_sum, 3000);
    EXPECT_EQ(checking.unconfirmed_deposit_sum, 5000);
    EXPECT_EQ(checking.earliest_unconfirmed, day(1, 5));
    // Past the ending date of January 31, so the statement's period does not limit the figures.
    EXPECT_EQ(checking.latest_unconfirmed, day(6, 5));
    EXPECT_EQ(figures(), rebuilt_figures());
}

}  // namespace
}  // namespace velkor
