/*
 * Checks how edited lines are filed: records written, month indexes kept in date order, recent
 * transactions and payee counts brought up to date. Most tests build a register with store and
 * pass lines to file, which returns one flag per line, true for refused; those about refusals post
 * the lines first, as an editor would. When a month or the record numbers run out, a line is
 * refused together with its group. A refused new line is unposted and gets no record, while a
 * moved one returns to what the register holds.
 */
#include "register/filing.h"

#include <gtest/gtest.h>

#include <vector>

#include "register/header_io.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "support/posting_register.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

using namespace posting_register;

DayDate jan(int day) { return date_encode(1991, 1, day); }
DayDate feb(int day) { return date_encode(1991, 2, day); }

Xact stored(int kind, DayDate date, const char* payee = "Stored") {
    XactLine line = make_line(kind, kChecking, kFood, 1000, date);
    line.payee = fit(payee, 20);
    return line;
}

class Filing : public PostingRegisterTest {
  protected:
    // The register of the fixture with transactions in it, as loaded.
    void store(const std::vector<Xact>& xacts) {
        // The register is closed before a new file is built at the same path. The order in which
        // accounts and categories are added must agree with constants such as kSavings and kFood,
        // which the tests use as their numbers.
        close_test_register();
        RegisterBuilder builder(path(), kLimits);
        builder.add_account("Checking");
        builder.add_account("Savings");
        builder.add_account("Visa");
        builder.add_income("Salary");
        builder.add_income("Gifts");
        builder.add_expense("Food");
        builder.add_expense("Loan");
        for (const Xact& xact : xacts)
            builder.add_xact(xact);
        builder.finish();
        // Reports made while loading are dropped, so a test that counts errors sees only its own.
        reports().clear();
    }

    // The record numbers of one month in index order. In these tests slot 1 is January 1991 and
    // slot 2 February. Only the first count entries of the index are in use.
    static std::vector<int> month_records(int slot) {
        MonthIndex index;
        EXPECT_GE(read_month_index(slot, index), 0);
        return {index.records.begin(), index.records.begin() + index.count};
    }

    // file_lines works through pointers, so record numbers and restored values appear in the
    // caller's own lines.
    static std::vector<bool> file(std::vector<XactLine>& lines) {
        std::vector<XactLine*> pointers;
        for (XactLine& line : lines)
            pointers.push_back(&line);
        return file_lines(pointers);
    }
};

TEST_F(Filing, NewLinesGetTheNextRecordNumbersAndExistingOnesKeepTheirs) {
    store({stored(Payment, jan(5)), stored(Payment, jan(20))});
    XactLine first;  // the transaction in record 1, its date moved within January
    ASSERT_TRUE(read_line(1, first));
    first.date = jan(25);
    std::vector<XactLine> lines = {make_line(Payment, kChecking, kFood, 2500, jan(10)), first,
                                   make_line(Deposit, kSavings, kSalary, 4000, feb(1))};
    EXPECT_EQ(file(lines), (std::vector<bool>{false, false, false}));

    // New lines take 3 and 4 in the order given, while the existing one between them keeps 1.
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[1].number, 1);
    EXPECT_EQ(lines[2].number, 4);
    EXPECT_EQ(ledger().header.record_count, 4);
    EXPECT_TRUE(ledger().header_changed);
    // By date: record 3 on the 10th, record 2 on the 20th, then record 1, which has moved from the
    // 5th to the 25th.
    EXPECT_EQ(month_records(1), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(month_records(2), (std::vector<int>{4}));

    Xact written;
    ASSERT_TRUE(read_xact(4, written));
    EXPECT_EQ(written.number, 4);
    EXPECT_EQ(written.kind, Deposit);
    EXPECT_EQ(written.account, kSavings);
    EXPECT_EQ(written.amount, 4000);
    EXPECT_EQ(written.date, feb(1));
    EXPECT_EQ(written.payee, lines[2].payee);

    // Filing the same lines again adds nothing.
    EXPECT_EQ(file(lines), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(ledger().header.record_count, 4);
    EXPECT_EQ(month_records(1), (std::vector<int>{3, 2, 1}));
}

TEST_F(Filing, EqualDatesStayInRecordNumberOrder) {
    store({stored(Payment, jan(10)), stored(Payment, jan(12))});
    std::vector<XactLine> lines;
    for (int i = 0; i < 3; ++i)
        lines.push_back(make_line(Payment, kChecking, kFood, 100, jan(10)));
    lines.push_back(make_line(Payment, kChecking, kFood, 100, jan(1)));
    file(lines);
    // The line of the 1st was filed last, as record 6, and still comes first. Records 1, 3, 4 and
    // 5 share the 10th and follow their numbers; record 2 is on the 12th.
    EXPECT_EQ(month_records(1), (std::vector<int>{6, 1, 3, 4, 5, 2}));
}

TEST_F(Filing, DeletedLinesAreNotFiled) {
    store({});
    // A negative kind marks a deleted line.
    std::vector<XactLine> lines = {make_line(-Payment, kChecking, kFood, 100, jan(10))};
    file(lines);
    EXPECT_FALSE(lines[0].has_record());
    EXPECT_EQ(ledger().header.record_count, 0);
    EXPECT_TRUE(month_records(1).empty());
}

TEST_F(Filing, PaymentsAndDepositsJoinTheirAccountsRecentTransactions) {
    store({});
    std::vector<XactLine> lines = {
        make_line(ExpenseSplitHeader, kChecking, 0, 300, jan(3)),
        make_line(ExpenseSplitPart, kChecking, kFood, 100, jan(3), "Split "),
        make_line(SplitTransferOut, kChecking, 0, 200, jan(3), "Split "),
        make_line(SplitTransferIn, kSavings, 0, 200, jan(3)),
        make_line(Payment, kChecking, kFood, 100, -2, "Stndrd"),
    };
    file(lines);
    const auto& recent = ledger().accounts[kChecking].recent;
    // The split header is record 1 and the payment record 5, which is listed although its date
    // puts it in a standard set. Records 2 to 4 are split parts and stay out; 0 is an unused
    // place.
    EXPECT_EQ(std::vector<int>(recent.begin(), recent.begin() + 3), (std::vector<int>{1, 5, 0}));
    EXPECT_EQ(ledger().accounts[kSavings].recent[0], 0);  // a split part
    EXPECT_TRUE(ledger().accounts[kChecking].changed);
}

// The uses of `payee` counted in the frequent-payee list.
int payee_uses(std::string_view payee) {
    const FrequentPayeeList& list = *ledger().payees;
    for (int p = 0; p < list.count; ++p)
        if (trim(list.entries[p].payee) == payee) return list.entries[p].use_count;
    // A payee that is not in the list counts as used zero times.
    return 0;
}

TEST_F(Filing, EveryLineFiledOutsideTheStandardSetsCountsInTheFrequentPayeeList) {
    store({stored(Payment, jan(5))});
    // payee_uses follows this pointer without testing it, so the test stops here if there is no
    // list.
    ASSERT_TRUE(ledger().payees);
    XactLine existing;
    ASSERT_TRUE(read_line(1, existing));
    // Both new lines carry the payee "Payee" from make_line, so a count of 1 shows that one of
    // them was left out.
    std::vector<XactLine> lines = {make_line(Payment, kChecking, kFood, 100, jan(10)),
                                   make_line(Payment, kChecking, kFood, 100, -1, "Stndrd"),
                                   existing};
    const int stored_uses = payee_uses("Stored");
    file(lines);
    EXPECT_EQ(payee_uses("Payee"), 1) << "the new line only, not the standard set's";
    EXPECT_EQ(payee_uses("Stored"), stored_uses) << "a line already filed is not counted again";

    std::vector<XactLine> moved = {make_line(Payment, kChecking, kFood, 100, jan(12))};
    XactLine* pointers[] = {&moved[0]};
    file_lines(pointers, PayeeCounting::Skip);
    EXPECT_EQ(payee_uses("Payee"), 1) << "filing that validation does counts nothing";
}

TEST_F(Filing, AFullMonthRefusesTheLineAndChangesNothing) {
    // January is filled to its capacity, which gives the single February transaction the record
    // number month_capacity + 1.
    std::vector<Xact> january(kLimits.month_capacity, stored(Payment, jan(4)));
    january.push_back(stored(Payment, feb(4)));
    store(january);
    const int feb_record = kLimits.month_capacity + 1;
    XactLine moved;
    ASSERT_TRUE(read_line(feb_record, moved));
    post_line(+1, moved);
    // These figures include the February line. A refusal must come back to exactly this state: the
    // fresh line unposted, and the moved one posted under its old date again.
    const Figures before = figures();
    const auto bytes = file_bytes(path());

    // A new line and an existing one moved from February, both posted first.
    XactLine fresh = make_line(Payment, kChecking, kFood, 2500, jan(15));
    fresh.payee = fit("Acme", 20);
    post_line(+1, fresh);
    // The line is taken back while it still has its old date and posted again after the change. In
    // the other order, the figures that depend on the date would not cancel out.
    post_line(-1, moved);
    moved.date = jan(16);
    post_line(+1, moved);
    std::vector<XactLine> lines = {fresh, moved};
    EXPECT_EQ(file(lines), (std::vector<bool>{true, true}));

    // The payee is printed at its full width of 20, so "Acme" is followed by 16 blanks of padding
    // and the one before "on".
    EXPECT_EQ(reported(ReportKind::Error),
              (std::vector<std::string>{
                  "Transaction Acme                 on 1/15/91  NOT recorded due to "
                  "month maximum.",
                  "Transaction Stored               on 1/16/91  NOT recorded due to "
                  "month maximum."}));
    EXPECT_FALSE(lines[0].has_record());
    EXPECT_EQ(lines[1].number, feb_record);
    EXPECT_EQ(lines[1].date, feb(4)) << "the moved line is what the register holds";
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(ledger().header.record_count, feb_record);
    EXPECT_EQ(file_bytes(path()), bytes);
}

TEST_F(Filing, AGroupIsFiledWholeOrNotAtAll) {
    // January has room for two more lines. A group that needs three is
    // refused whole; the lines after it are filed as if it were not there.
    struct Case {
        const char* what;
        std::vector<int> kinds;
        std::vector<bool> refused;
    };
    // Two places are free. A split of three lines needs three and leaves both for the next line.
    // In the third case the payment takes one, the transfer needs two, and the last payment gets
    // the place that remains. In the fourth the header and its live part need two when one is
    // left; the deleted part needs none and is not flagged.
    const Case cases[] = {
        {"split header with two parts",
         {ExpenseSplitHeader, ExpenseSplitPart, ExpenseSplitPart, Payment},
         {true, true, true, false}},
        {"split with a transfer part",
         {ExpenseSplitHeader, SplitTransferOut, SplitTransferIn, Deposit},
         {true, true, true, false}},
        {"payment, then a transfer that no longer fits",
         {Payment, TransferOut, TransferIn, Payment},
         {false, true, true, false}},
        {"a deleted part keeps its group together",
         {Payment, ExpenseSplitHeader, -ExpenseSplitPart, ExpenseSplitPart},
         {false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store(std::vector<Xact>(kLimits.month_capacity - 2, stored(Payment, jan(4))));
        const int records_before = ledger().header.record_count;
        const Figures unposted = figures();
        std::vector<XactLine> lines;
        for (int kind : c.kinds) {
            // Split headers and transfers carry no expense category of their own, so they get 0.
            const int category = is_split_header(kind) || is_transfer(kind) ? 0 : kFood;
            lines.push_back(make_line(kind, kChecking, category, 500, jan(20)));
            post_line(+1, lines.back());
        }
        EXPECT_EQ(file(lines), c.refused);
        // One error for the whole group, not one for each line in it.
        EXPECT_EQ(reported(ReportKind::Error).size(), 1u);

        // The refused lines are no longer posted: taking back the filed ones
        // leaves the ledger as it was before any line was posted.
        int filed = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (c.refused[i]) {
                EXPECT_FALSE(lines[i].has_record()) << i;
            }
            // A deleted line is passed over: posting it left the figures unchanged, so there is
            // nothing to take back.
            if (c.refused[i] || lines[i].kind < 0) continue;
            ++filed;
            post_line(-1, lines[i]);
        }
        EXPECT_EQ(figures(), unposted);
        EXPECT_EQ(ledger().header.record_count, records_before + filed);
        EXPECT_EQ(month_records(1).size(), static_cast<std::size_t>(records_before + filed));
    }
}

TEST_F(Filing, AMovedTransferWhoseCounterpartFindsItsMonthFullStaysWhereItWas) {
    // February is full before the transfer is added, so its two halves get the record numbers
    // month_capacity + 1 and + 2 in January.
    std::vector<Xact> xacts(kLimits.month_capacity, stored(Payment, feb(4)));
    Xact out = stored(TransferOut, jan(10), "Savings");
    out.category = 0;
    Xact in = stored(TransferIn, jan(10), "Payment (Checking)");
    in.account = kSavings;
    in.category = 0;
    xacts.push_back(out);
    xacts.push_back(in);
    store(xacts);
    const int out_record = kLimits.month_capacity + 1;
    std::vector<XactLine> lines(2);
    ASSERT_TRUE(read_line(out_record, lines[0]));
    ASSERT_TRUE(read_line(out_record + 1, lines[1]));
    for (XactLine& line : lines)
        post_line(+1, line);
    const Figures before = figures();
    const auto bytes = file_bytes(path());

    for (XactLine& line : lines) {  // the editor moves both to February
        // Each half is unposted under its old date and posted under the new one, so the refusal
        // has two postings to reverse.
        post_line(-1, line);
        line.date = feb(10);
        post_line(+1, line);
    }
    EXPECT_EQ(file(lines), (std::vector<bool>{true, true}));
    // The two halves form one group and share one error.
    EXPECT_EQ(reported(ReportKind::Error).size(), 1u);
    EXPECT_EQ(lines[0].date, jan(10));
    EXPECT_EQ(lines[1].date, jan(10));
    EXPECT_EQ(month_records(1), (std::vector<int>{out_record, out_record + 1}));
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(file_bytes(path()), bytes);
}

TEST_F(Filing, AGroupNeedingMoreRecordsThanAreLeftIsRefused) {
    store({});
    // Only the count in memory is raised; no such records are written. The next number is 32767,
    // the last allowed, and the transfer would need 32768 as well.
    ledger().header.record_count = 32766;  // one record number left
    std::vector<XactLine> lines = {make_line(TransferOut, kChecking, 0, 500, jan(20)),
                                   make_line(TransferIn, kSavings, 0, 500, jan(20))};
    EXPECT_EQ(file(lines), (std::vector<bool>{true, true}));
    EXPECT_EQ(reported(ReportKind::Error),
              std::vector<std::string>{
                  "VELKOR.REG is full: it cannot hold more than 32767 transactions and comments."});
    EXPECT_EQ(ledger().header.record_count, 32766);
    EXPECT_TRUE(month_records(1).empty());
}

TEST_F(Filing, TheStandardSlotHoldsItsOwnCapacity) {
    store({});
    // One line more than the 340 the standard slot holds. Single payments are groups of their own
    // and are filed in order, so just the last is refused.
    std::vector<XactLine> lines(341, make_line(Payment, kChecking, kFood, 100, -1, "Stndrd"));
    const std::vector<bool> refused = file(lines);
    EXPECT_EQ(std::count(refused.begin(), refused.end(), true), 1);
    EXPECT_TRUE(refused.back());
    EXPECT_EQ(month_records(kSlotStandard).size(), 340u);
    EXPECT_EQ(ledger().header.record_count, 340);
}

}  // namespace
}  // namespace velkor
