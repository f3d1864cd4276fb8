/*
 * Checks how validation walks the month indexes and repairs them. A test files transactions with
 * add, damages a record or an index entry on disk, runs validate, and then compares the filed
 * records, the posted figures, the reports and the count table. The helpers rewrite a record
 * without touching its index entry, which is how a mismatch between the two arises. In the table,
 * counts gives transactions and comments as "n/m" for one screen row, where row 4 is January and
 * row 6 March.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "register/record_io.h"
#include "validation_fixture.h"
#include "values/date_text.h"

namespace velkor {
namespace {

using namespace posting_register;

using ::testing::ElementsAre;

class MonthWalkTest : public ValidationTest {
  protected:
    // Rewrites a filed record with another date, leaving its index entry.
    static void redate(int record, DayDate date) {
        Xact x;
        ASSERT_TRUE(read_xact(record, x));
        x.date = date;
        ASSERT_TRUE(write_xact(record, x));
    }

    // Puts a kind into an already filed record, including values for deleted or unknown
    // transactions, while the month index goes on referring to it.
    static void rekind(int record, int kind) {
        Xact x;
        ASSERT_TRUE(read_xact(record, x));
        x.kind = static_cast<std::int16_t>(kind);
        ASSERT_TRUE(write_xact(record, x));
    }
};

TEST_F(MonthWalkTest, TransactionsFiledInTheWrongMonthMoveToTheirOwn) {
    const int to_march = add(line(Payment, kChecking, kFood, 1000, day(1, 5)));
    const int to_january = add(line(Payment, kChecking, kFood, 200, day(3, 9)));
    const int stays = add(line(Payment, kChecking, kFood, 30, day(3, 1)));
    redate(to_march, day(3, 20));
    redate(to_january, day(1, 7));

    const std::vector<std::string> rows = validate();
    EXPECT_THAT(filed(1), ElementsAre(to_january));
    // The record moved in lands behind the one dated March 1, in date order.
    EXPECT_THAT(filed(3), ElementsAre(stays, to_march));
    // Each is posted once, into the month of its date.
    EXPECT_EQ(ledger().expenses[kFood].posted_count, 3);
    EXPECT_EQ(ledger().expenses[kFood].amounts[1], 200);
    EXPECT_EQ(ledger().expenses[kFood].amounts[3], 1030);
    // All three payments are on Checking: 1000 + 200 + 30. A transaction posted in both its old
    // and its new month would raise this sum.
    EXPECT_EQ(ledger().accounts[kChecking].unconfirmed_payment_sum, 1230);
    // Moved ahead: counted in March's row only. Moved back: counted where it
    // was found, since January's row was done.
    EXPECT_EQ(counts(rows, 4), "0/0");
    // March counts the one that stays, the one that arrived from January and the one that then
    // leaves for January. The total is therefore still 3, although January's row reads 0.
    EXPECT_EQ(counts(rows, 6), "3/0");
    EXPECT_EQ(counts(rows, 19), "3/0");
}

int paused_ms = 0;

// However many transactions a month holds for other months, they move
// together: the pauses of the busy notices do not grow with their number.
TEST_F(MonthWalkTest, MisfiledTransactionsMoveTogetherBehindOneNotice) {
    const PauseHook old_pause = set_pause_hook([](int ms) { paused_ms += ms; });
    std::map<int, int> paused;  // by the number misfiled
    for (const int misfiled : {1, 6}) {
        for (int i = 0; i < misfiled; ++i)
            redate(add(line(Payment, kChecking, kFood, 100, day(1, 5))), day(3 + i % 2, 2));
        // Cleared after filing, so that only the pauses during validation are measured.
        paused_ms = 0;
        validate();
        paused[misfiled] = paused_ms;
    }
    set_pause_hook(old_pause);
    // Without this, two rounds with no pause at all would satisfy the comparison below.
    EXPECT_GT(paused[1], 0);
    EXPECT_EQ(paused[6], paused[1]);
    EXPECT_EQ(filed(1).size(), 0u);
    // The register is not rebuilt between rounds: one transaction from the first and six from the
    // second make 7, worth 700 in all.
    EXPECT_EQ(filed(3).size() + filed(4).size(), 7u);
    EXPECT_EQ(ledger().expenses[kFood].posted_count, 7);
    EXPECT_EQ(ledger().expenses[kFood].amounts[3] + ledger().expenses[kFood].amounts[4], 700);
}

TEST_F(MonthWalkTest, AMoveIntoAFullMonthLeavesTheTransactionWhereItWas) {
    for (int i = 0; i < kLimits.month_capacity; ++i)
        add(line(Payment, kChecking, kFood, 1, day(3, 1)));
    const int misfiled = add(line(Payment, kChecking, kFood, 500, day(1, 5)));
    redate(misfiled, day(3, 2));

    const std::vector<std::string> rows = validate();
    EXPECT_THAT(reported(ReportKind::Error), ElementsAre("Transaction Payee                on " +
                                                         date_text(day(3, 2), kDateStyleNumeric) +
                                                         " NOT recorded due to month maximum."));
    EXPECT_THAT(filed(1), ElementsAre(misfiled));
    EXPECT_EQ(ledger().expenses[kFood].posted_count, kLimits.month_capacity + 1);
    // Posting follows the date even though the record stays filed in January: March gets one cent
    // for each payment that fills it, plus the 500.
    EXPECT_EQ(ledger().expenses[kFood].amounts[3], kLimits.month_capacity + 500);
    EXPECT_EQ(counts(rows, 4), "1/0");
}

TEST_F(MonthWalkTest, VoidDeletedAndBadTransactionsLeaveTheirMonth) {
    const int sound = add(line(Payment, kChecking, kFood, 100, day(2, 1)), "a comment");
    const int voided = add(line(VoidXact, kChecking, kFood, 200, day(2, 2)));
    const int deleted = add(line(Payment, kChecking, kFood, 300, day(2, 3)));
    const int bad = add(line(Payment, kChecking, kFood, 400, day(2, 4)));
    const int lost_comment = add(line(Payment, kChecking, kFood, 500, day(2, 5)));
    // A deleted transaction is stored with its kind negated. It leaves the month without a report,
    // unlike the unknown kind 11 set next.
    rekind(deleted, -Payment);
    rekind(bad, 11);
    Xact x;
    ASSERT_TRUE(read_xact(lost_comment, x));
    // Refers to a comment record that does not exist. The transaction itself is sound, so it must
    // stay filed and lose just the reference.
    x.comment = 999;
    ASSERT_TRUE(write_xact(lost_comment, x));

    const std::vector<std::string> rows = validate();
    EXPECT_THAT(filed(2), ElementsAre(sound, lost_comment));
    EXPECT_EQ(ledger().expenses[kFood].amounts[2], 600);
    // Two transactions remain, and the single comment is the one on the first; the dropped
    // reference is not counted.
    EXPECT_EQ(counts(rows, 5), "2/1");
    ASSERT_TRUE(read_xact(lost_comment, x));
    EXPECT_EQ(x.comment, 0);
    // The void record stays in the file, unreferenced.
    ASSERT_TRUE(read_xact(voided, x));
    EXPECT_EQ(x.kind, VoidXact);
    // The index in the message is the place the entry had before anything was removed: the bad one
    // was filed fourth in February.
    EXPECT_THAT(reported(ReportKind::Error),
                ElementsAre("Unknown transaction type on " + date_text(day(2, 4), kDateStyleShort) +
                            "; Type=11; Record#=" + std::to_string(bad) + "; Index=4"));
}

TEST_F(MonthWalkTest, ReferencesPastTheRecordsAreDropped) {
    const int kept = add(line(Payment, kChecking, kFood, 100, day(2, 1)));
    MonthIndex february;
    read_month_index(2, february);
    // Adds a second entry by hand. records and dates run in parallel, and the entry counts only
    // once count covers it.
    february.records[1] = 999;
    february.dates[1] = day(2, 9);
    february.count = 2;
    ASSERT_TRUE(write_month_index(2, february));

    validate();
    EXPECT_THAT(filed(2), ElementsAre(kept));
    EXPECT_THAT(reported(ReportKind::Warning),
                ElementsAre("Bad index reference in February. Problem fixed but may indicate "
                            "corrupted VELKOR.REG file."));
}

TEST_F(MonthWalkTest, SplitsWhosePartsDoNotAddUpAreReported) {
    // A payment split of 100.00 with parts of 90.00.
    add(line(ExpenseSplitHeader, kChecking, 0, 10000, day(5, 4), "Hardware Store"));
    add(line(ExpenseSplitPart, kChecking, kFood, 6000, day(5, 4), "Hardware Store"));
    add(line(ExpenseSplitPart, kChecking, kLoan, 3000, day(5, 4), "Hardware Store"));
    // A deposit split of 50.00 with parts of 40.00.
    add(line(IncomeSplitHeader, kChecking, 0, 5000, day(6, 1)));
    add(line(IncomeSplitPart, kChecking, kSalary, 4000, day(6, 1)));
    // Sound: a transfer part whose counterpart, in another account, follows it.
    add(line(ExpenseSplitHeader, kChecking, 0, 800, day(7, 1), "Rent"));
    add(line(ExpenseSplitPart, kChecking, kFood, 300, day(7, 1), "Rent"));
    add(line(SplitTransferOut, kChecking, 0, 500, day(7, 1), "Savings"));
    // The parts on Checking already make 300 + 500 = 800. Counting this line too would give 1300
    // and a false warning.
    add(line(SplitTransferIn, kSavings, 0, 500, day(7, 1), "Payment (Checking)"));

    validate();
    EXPECT_THAT(
        reported(ReportKind::Warning),
        ElementsAre("Sum of parts does not equal total amount for split expense transaction. "
                    "Payee: \"Hardware Store\". Date: " +
                        trim(date_text(day(5, 4), kDateStyleLong)) + ".",
                    "Sum of parts does not equal total amount for split transaction. Payee: "
                    "\"Deposit\". Date: " +
                        trim(date_text(day(6, 1), kDateStyleLong)) + "."));
}

TEST_F(MonthWalkTest, StandardTransactionsAreCountedButNotRemembered) {
    // The date is a negative number instead of a calendar day, which sends the transaction to the
    // slot for standard transactions.
    const int standard = add(line(Payment, kChecking, kFood, 100, -3));
    const std::vector<std::string> rows = validate();
    EXPECT_THAT(filed(kSlotStandard), ElementsAre(standard));
    EXPECT_EQ(counts(rows, 17), "1/0");
    // It still adds to the category's count, but leaves no trace in the account's recent list or
    // among the frequent payees.
    EXPECT_EQ(ledger().expenses[kFood].posted_count, 1);
    EXPECT_THAT(ledger().accounts[kChecking].recent, ::testing::Each(0));
    EXPECT_EQ(ledger().payees->count, 0);
}

}  // namespace
}  // namespace velkor
