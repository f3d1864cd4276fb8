#include "transactions/line_table.h"

#include <gtest/gtest.h>

#include "register/ledger.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "support/editor_register.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {
namespace {

using namespace editor_register;

// The helpers bring the totals up to date before a line is filed, because write_back files lines
// that are already posted. A test that changes a line without them has to call post_line itself.
class LineTableTest : public EditorRegisterTest {
  protected:
    // A line typed into the table as the editor does it: posted once complete.
    static int enter(LineTable& table, const Xact& fields) {
        // Fetching the slot can write back the line that held it before, so the register may
        // change here, before the new line has any content.
        const int n = add_line(table);
        LineSlot& slot = line_slot(table, n);
        slot.line = XactLine{fields};
        slot.line.number = kNoRecord;
        post_line(+1, slot.line);
        slot.flags |= kLineChanged;
        return n;
    }
    // An edit as the editor makes it: taken back, changed, posted again.
    template <typename Change>
    static void edit(LineTable& table, int n, int flags, Change change) {
        // The old values have to be taken out before change runs. With an amount going from 100 to
        // 9999, changing first would take out 9999 and add 9999, and the old 100 would stay in the
        // totals.
        LineSlot& slot = line_slot(table, n);
        post_line(-1, slot.line);
        change(slot.line);
        post_line(+1, slot.line);
        slot.flags |= flags | kLineChanged;
    }
    // Marking a line does not touch the totals, so its amount is taken out here, while the kind is
    // still the positive one it was posted under.
    static void remove(LineTable& table, int n) {
        post_line(-1, line_at(table, n));
        ASSERT_TRUE(mark_line_deleted(table, n));
    }
    static Xact record(int number) {
        Xact x;
        EXPECT_TRUE(read_xact(number, x));
        return x;
    }
};

TEST_F(LineTableTest, NewLinesAreFiledInDateOrderAndPostedAsTheRegisterHoldsThem) {
    store({xact(Payment, kChecking, kFood, 500, day(1, 20))});
    LineTable table = make_line_table({1});
    enter(table, xact(Payment, kChecking, kRent, 70000, day(1, 3), "Landlord"));
    enter(table, xact(Deposit, kSavings, kSalary, 250000, day(2, 1), "...Deposit..."));
    // A split is a header followed directly by its parts, and the lines have to be entered in that
    // order to count as one group.
    enter(table, xact(ExpenseSplitHeader, kChecking, 0, 3000, day(1, 20), "Market"));
    enter(table, xact(ExpenseSplitPart, kChecking, kFood, 2000, day(1, 20), "Market"));
    enter(table, xact(ExpenseSplitPart, kChecking, kRent, 1000, day(1, 20), "Market"));

    EXPECT_EQ(write_back(table), 0);

    // Record numbers go out month by month.
    EXPECT_EQ(line_list(table, false), (std::vector<std::int16_t>{1, 2, 6, 3, 4, 5}));
    EXPECT_EQ(month_records(1), (std::vector<int>{2, 1, 3, 4, 5}));
    EXPECT_EQ(month_records(2), (std::vector<int>{6}));
    EXPECT_EQ(record(2).payee, fit("Landlord", 20));
    EXPECT_EQ(record(4).kind, ExpenseSplitPart);
    EXPECT_EQ(figures(), rebuilt_figures());
    // The split counts once, through its header's 3000. Its parts of 2000 and 1000 do not come off
    // Checking a second time.
    EXPECT_EQ(figures()["Checking.Jan"], -500 - 70000 - 3000);
    EXPECT_EQ(ledger().header.record_count, 6);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(line_slot(table, n).flags, 0) << n;

    // Nothing changed: a second write-back files nothing more.
    EXPECT_EQ(write_back(table), 0);
    // A count above 6 would mean that lines already filed had been taken for new ones.
    EXPECT_EQ(ledger().header.record_count, 6);
}

TEST_F(LineTableTest, ANewLineWithoutADateTakesThePreviousLinesDate) {
    set_program_today(day(6, 15));
    LineTable table = make_line_table({});
    enter(table, xact(Payment, kChecking, kFood, 100, 0, "Undated first"));
    enter(table, xact(Payment, kChecking, kFood, 200, day(2, 3)));
    enter(table, xact(Payment, kChecking, kFood, 300, 0, "Undated third"));
    write_back(table);
    EXPECT_EQ(record(1).date, day(6, 15));  // today for line 1
    EXPECT_EQ(record(3).date, day(2, 3));
    EXPECT_EQ(month_records(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LineTableTest, ChangedLinesAreWrittenBackBeforeTheirSlotIsReused) {
    std::vector<Xact> stored;
    std::vector<std::int16_t> list;
    for (int i = 1; i <= 25; ++i) {
        stored.push_back(xact(Payment, kChecking, kFood, 100 * i, day(3, 1)));
        list.push_back(static_cast<std::int16_t>(i));
    }
    store(stored);
    LineTable table = make_line_table(list);
    for (int n = 1; n <= 20; ++n)
        line_at(table, n);
    edit(table, 1, 0, [](XactLine& line) { line.amount = 9999; });
    EXPECT_EQ(record(1).amount, 100);  // still in memory only

    EXPECT_EQ(line_at(table, 21).amount, 2100);
    EXPECT_EQ(record(1).amount, 9999);
    EXPECT_EQ(held_slot(table, 1), nullptr);
    EXPECT_NE(held_slot(table, 2), nullptr);
    EXPECT_EQ(figures(), rebuilt_figures());
}

// With the line being entered in its slot, a line 20 before it is read into
// the spare slot; what is changed there reaches the register too, also when
// the spare is needed for another line.
TEST_F(LineTableTest, ChangesToALineInTheSpareSlotAreWrittenBack) {
    std::vector<Xact> stored;
    std::vector<std::int16_t> list;
    for (int i = 1; i <= 24; ++i) {
        stored.push_back(xact(Payment, kChecking, kFood, 100 * i, day(3, 1)));
        list.push_back(static_cast<std::int16_t>(i));
    }
    store(stored);
    LineTable table = make_line_table(list);
    // The line is named as the one being entered before its slot is fetched. It is never posted,
    // so the totals do not change through it.
    const auto enter_line = [&table](int n) {
        add_line(table);
        table.entry_line = n;
        line_slot(table, n);
    };
    enter_line(25);
    edit(table, 5, 0, [](XactLine& line) { line.amount = 5555; });
    ASSERT_EQ(held_slot(table, 5), &table.slots[0]);
    enter_line(26);
    edit(table, 6, kLineMonthMoved, [](XactLine& line) { line.date = day(4, 1); });
    EXPECT_EQ(record(5).amount, 5555);

    // Zero means that no line is being entered, so nothing is held back from the write-back for
    // that reason.
    table.entry_line = 0;
    write_back(table);
    EXPECT_EQ(record(6).date, day(4, 1));
    EXPECT_EQ(month_records(4), (std::vector<int>{6}));
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LineTableTest, ALineMovedToAnotherMonthLeavesTheOldMonthsIndex) {
    store({xact(Payment, kChecking, kFood, 500, day(1, 20)),
           xact(Payment, kChecking, kFood, 700, day(1, 25))});
    LineTable table = make_line_table({1, 2});
    // Going from January 20 to March 2 changes the month index, which kLineMonthMoved announces.
    // Going from January 25 to January 2 only changes the place within January, so kLineDateMoved
    // is enough. Both lines keep their record numbers.
    edit(table, 1, kLineMonthMoved, [](XactLine& line) { line.date = day(3, 2); });
    edit(table, 2, kLineDateMoved, [](XactLine& line) { line.date = day(1, 2); });

    EXPECT_EQ(write_back(table), 0);

    EXPECT_EQ(month_records(1), (std::vector<int>{2}));
    EXPECT_EQ(month_records(3), (std::vector<int>{1}));
    EXPECT_EQ(record(1).date, day(3, 2));
    EXPECT_EQ(record(2).date, day(1, 2));
    EXPECT_EQ(ledger().header.record_count, 2);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LineTableTest, DeletionTakesTheRecordOutOfItsMonthAndRestoringFilesItAgain) {
    store({xact(Payment, kChecking, kFood, 500, day(1, 20)),
           xact(Deposit, kSavings, kSalary, 800, day(1, 21))});
    LineTable table = make_line_table({1, 2});
    remove(table, 1);
    // The second marking answers false, so a caller can tell that there is no amount left to take
    // out.
    EXPECT_FALSE(mark_line_deleted(table, 1));
    EXPECT_EQ(deleted_line_count(table), 1);

    EXPECT_EQ(write_back(table), 0);
    EXPECT_EQ(month_records(1), (std::vector<int>{2}));
    // Deletion keeps the record and its number. The kind turns to -Payment and the list entry to
    // -1, and only the month index lets go of it.
    EXPECT_EQ(record(1).kind, -Payment);
    EXPECT_EQ(line_entry(table, 1), -1);
    EXPECT_EQ(figures(), rebuilt_figures());

    // Restored after the write-back: filed again under its own record.
    ASSERT_TRUE(unmark_line_deleted(table, 1));
    EXPECT_FALSE(unmark_line_deleted(table, 1));
    // Restoring does not post, so the amount is put back here. Without this the figures would lack
    // the 500 that the restored record holds.
    post_line(+1, line_at(table, 1));
    EXPECT_EQ(write_back(table), 0);
    EXPECT_EQ(month_records(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(record(1).kind, Payment);
    EXPECT_EQ(line_entry(table, 1), 1);
    EXPECT_EQ(ledger().header.record_count, 2);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LineTableTest, DeletingAndRestoringBeforeTheWriteBackLeavesTheRegisterAsItWas) {
    store({xact(Payment, kChecking, kFood, 500, day(1, 20))});
    const Figures before = figures();
    LineTable table = make_line_table({1});
    remove(table, 1);
    // No write_back has run since the deletion, so the record and the January index still stand as
    // stored. Only the totals have to be put back, by the posting of +1 that cancels the -1 in
    // remove.
    ASSERT_TRUE(unmark_line_deleted(table, 1));
    post_line(+1, line_at(table, 1));
    write_back(table);
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(month_records(1), (std::vector<int>{1}));
    EXPECT_EQ(record(1).kind, Payment);
}

TEST_F(LineTableTest, NewLinesMarkedForDeletionAreNeverFiled) {
    LineTable table = make_line_table({});
    enter(table, xact(Payment, kChecking, kFood, 500, day(1, 20)));
    remove(table, 1);
    EXPECT_EQ(deleted_line_count(table), 1);
    // The line never had a record, so there is nothing to mark in the register and the count stays
    // 0. It remains in the table as a deleted line until remove_deleted_lines drops it.
    write_back(table);
    EXPECT_EQ(ledger().header.record_count, 0);
    EXPECT_TRUE(month_records(1).empty());
    EXPECT_EQ(remove_deleted_lines(table), 1);
    EXPECT_EQ(line_count(table), 0);
}

TEST_F(LineTableTest, AFullMonthRefusesTheLineWithoutChangingTheRegister) {
    // The 2 after the list limits a month to two records, so January and February both start full.
    store({xact(Payment, kChecking, kFood, 500, day(1, 20)),
           xact(Payment, kChecking, kFood, 600, day(1, 21)),
           xact(Payment, kChecking, kFood, 700, day(2, 1)),
           xact(Payment, kChecking, kFood, 800, day(2, 2))},
          2);
    const Figures before = figures();
    LineTable table = make_line_table({3});
    // Both changes aim at January: a new line for January 5, and record 3 moved there from
    // February 1.
    enter(table, xact(Payment, kChecking, kRent, 900, day(1, 5), "Refused"));
    edit(table, 1, kLineMonthMoved, [](XactLine& line) { line.date = day(1, 9); });

    // The two refused lines are the new one and the moved one. Both were posted before this call,
    // so refusing them must also take the 900 out again and return record 3's 700 to February.
    EXPECT_EQ(write_back(table), 2);

    EXPECT_EQ(figures(), before);
    EXPECT_EQ(month_records(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(month_records(2), (std::vector<int>{3, 4}));
    EXPECT_EQ(record(3).date, day(2, 1));
    EXPECT_EQ(ledger().header.record_count, 4);
    EXPECT_EQ(reported(ReportKind::Error).size(), 2u);
    // The refused new line stays, held as deleted and no longer posted.
    EXPECT_EQ(line_entry(table, 2), kNoRecord);
    EXPECT_LT(line_at(table, 2).kind, 0);
    // Only the new line counts as deleted. The moved one has a record to go back to and stays in
    // use.
    EXPECT_EQ(deleted_line_count(table), 1);
}

TEST_F(LineTableTest, ANewTransferWaitsForItsCounterpartAcrossTheSlots) {
    LineTable table = make_line_table({});
    for (int n = 1; n <= 19; ++n)
        enter(table, xact(Payment, kChecking, kFood, 100, day(4, 1)));
    enter(table, xact(TransferOut, kChecking, 0, 5000, day(4, 2), "Savings"));
    // The counterpart's line reuses slot 1: the lines before are filed, the
    // transfer waits.
    enter(table, xact(TransferIn, kSavings, 0, 5000, day(4, 2), "Checking"));
    EXPECT_EQ(ledger().header.record_count, 19);
    EXPECT_EQ(line_entry(table, 20), kNoRecord);

    write_back(table);
    EXPECT_EQ(line_entry(table, 20), 20);
    EXPECT_EQ(line_entry(table, 21), 21);
    EXPECT_EQ(figures(), rebuilt_figures());
}

// A split header on line 20 and its parts on lines 21 and 22: the parts'
// lines reuse slots 1 and 2.
TEST_F(LineTableTest, ASplitAcrossTheSlotsIsFiledWhole) {
    LineTable table = make_line_table({});
    for (int n = 1; n <= 19; ++n)
        enter(table, xact(Payment, kChecking, kFood, 100, day(1, 1)));
    enter(table, xact(ExpenseSplitHeader, kChecking, 0, 3000, day(4, 2), "Market"));
    enter(table, xact(ExpenseSplitPart, kChecking, kFood, 2000, day(4, 2), "Market"));
    enter(table, xact(ExpenseSplitPart, kChecking, kRent, 1000, day(4, 2), "Market"));
    EXPECT_EQ(ledger().header.record_count, 19);
    EXPECT_EQ(line_entry(table, 20), kNoRecord);

    EXPECT_EQ(write_back(table), 0);
    EXPECT_EQ(month_records(4), (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LineTableTest, ASplitAcrossTheSlotsIsRefusedWholeWhenItsMonthIsFull) {
    // Month 4 keeps room for the header and one part only.
    store({xact(Payment, kChecking, kFood, 100, day(4, 1))}, 21);
    LineTable table = make_line_table({});
    for (int n = 1; n <= 19; ++n)
        enter(table, xact(Payment, kChecking, kFood, 100, n <= 18 ? day(4, 1) : day(1, 1)));
    enter(table, xact(ExpenseSplitHeader, kChecking, 0, 3000, day(4, 2), "Market"));
    enter(table, xact(ExpenseSplitPart, kChecking, kFood, 2000, day(4, 2), "Market"));
    enter(table, xact(ExpenseSplitPart, kChecking, kRent, 1000, day(4, 2), "Market"));

    write_back(table);
    // Still 19: the header and the part that would have fitted are left out along with the one
    // that would not.
    EXPECT_EQ(month_records(4).size(), 19u);
    for (int n = 20; n <= 22; ++n)
        EXPECT_EQ(line_entry(table, n), kNoRecord) << "line " << n;
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LineTableTest, AStoredSplitMovedAcrossTheSlotsIsRefusedWholeWhenItsMonthIsFull) {
    std::vector<Xact> stored(19, xact(Payment, kChecking, kFood, 100, day(1, 1)));
    stored.push_back(xact(ExpenseSplitHeader, kChecking, 0, 3000, day(1, 2), "Market"));
    stored.push_back(xact(ExpenseSplitPart, kChecking, kFood, 2000, day(1, 2), "Market"));
    stored.push_back(xact(ExpenseSplitPart, kChecking, kRent, 1000, day(1, 2), "Market"));
    // Records 1 to 19 are January payments, 20 to 22 the split and 23 to 42 the April payments,
    // which are not in the table. The limit of 22 just holds January's records and leaves April
    // two places.
    for (int n = 0; n < 20; ++n)
        stored.push_back(xact(Payment, kChecking, kFood, 100, day(4, 1)));
    store(stored, 22);
    std::vector<std::int16_t> list;
    for (int n = 1; n <= 22; ++n)
        list.push_back(static_cast<std::int16_t>(n));
    LineTable table = make_line_table(list);
    // Changed lines in the slots the parts reuse; month 4 keeps room for two
    // lines: the header and one part.
    for (int n = 1; n <= 2; ++n)
        edit(table, n, 0, [](XactLine& line) { line.payee = fit("Changed", 20); });
    for (int n = 20; n <= 22; ++n)
        edit(table, n, kLineMonthMoved, [](XactLine& line) { line.date = day(4, 2); });

    write_back(table);
    // The counts show a divided split: a header moved alone would give 21 and 21, a header with
    // one part 20 and 22.
    EXPECT_EQ(month_records(1).size(), 22u);
    EXPECT_EQ(month_records(4).size(), 20u);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LineTableTest, AGroupThatGoesOnInTheLineBeingEnteredWaitsForIt) {
    LineTable table = make_line_table({});
    enter(table, xact(Payment, kChecking, kFood, 100, day(4, 1)));
    enter(table, xact(TransferOut, kChecking, 0, 5000, day(4, 2), "Savings"));
    enter(table, xact(TransferIn, kSavings, 0, 5000, day(4, 2), "Checking"));
    table.entry_line = 3;  // the counterpart's comment is still being typed
    write_back(table);
    EXPECT_EQ(line_entry(table, 1), 1);
    EXPECT_EQ(line_entry(table, 2), kNoRecord);

    // With no line being entered any more, the pair is whole and is filed together as records 2
    // and 3.
    table.entry_line = 0;
    write_back(table);
    EXPECT_EQ(line_entry(table, 2), 2);
    EXPECT_EQ(line_entry(table, 3), 3);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LineTableTest, RemovingDeletedLinesRenumbersWhatMemoryHolds) {
    store({xact(Payment, kChecking, kFood, 100, day(1, 1)),
           xact(Payment, kChecking, kFood, 200, day(1, 2)),
           xact(Payment, kChecking, kFood, 300, day(1, 3))});
    LineTable table = make_line_table({1, 2, 3});
    line_at(table, 3);
    remove(table, 2);
    write_back(table);
    EXPECT_EQ(remove_deleted_lines(table), 1);
    EXPECT_EQ(line_list(table, false), (std::vector<std::int16_t>{1, 3}));
    ASSERT_NE(held_slot(table, 2), nullptr);
    EXPECT_EQ(held_slot(table, 2)->line.amount, 300);
    EXPECT_EQ(line_at(table, 1).amount, 100);
}

// A line that leaves the unconfirmed ones at an end (moved, confirmed,
// deleted) leaves the account's dates as validation would make them.
TEST_F(LineTableTest, UnconfirmedDatesStayTrueWhenTheLineAtAnEndLeaves) {
    // The change is a plain function pointer, which the lambdas can fill because they capture
    // nothing.
    struct Case {
        const char* name;
        void (*change)(LineTable& table);
        DayDate earliest, latest;
    } cases[] = {
        {"earliest moved to a later month",
         [](LineTable& table) {
             edit(table, 1, kLineMonthMoved, [](XactLine& line) { line.date = day(7, 15); });
         },
         day(6, 1), day(7, 15)},
        {"latest confirmed",
         [](LineTable& table) {
             edit(table, 3, 0, [](XactLine& line) { line.confirmation = "EndJun"; });
         },
         day(5, 15), day(6, 1)},
        {"latest deleted", [](LineTable& table) { remove(table, 3); }, day(5, 15), day(6, 1)},
        {"all deleted",
         [](LineTable& table) {
             for (int n = 1; n <= 3; ++n)
                 remove(table, n);
         },
         day(8, 8), day(8, 8)},
    };
    // August 8 is not the date of any line, so the last case shows that both dates fall back to
    // today when no unconfirmed line is left.
    set_program_today(day(8, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store({xact(Payment, kChecking, kFood, 100, day(5, 15)),
               xact(Payment, kChecking, kFood, 200, day(6, 1)),
               xact(Payment, kChecking, kFood, 300, day(6, 20))});
        LineTable table = make_line_table({1, 2, 3});
        // Moving May 15 to July 15 changes both ends: June 1, June 20 and July 15 remain, so the
        // earliest is June 1 and the latest July 15. Confirming or deleting June 20 leaves May 15
        // and June 1.
        c.change(table);
        write_back(table);
        const Account& checking = ledger().accounts[kChecking];
        EXPECT_EQ(checking.earliest_unconfirmed, c.earliest);
        EXPECT_EQ(checking.latest_unconfirmed, c.latest);
    }
}

// An account that confirms itself has the date of its latest line as its
// confirmed date, also when that line is deleted.
TEST_F(LineTableTest, AnAutoConfirmedAccountsDateFollowsItsLatestLine) {
    Xact early = xact(Payment, kCash, kFood, 100, day(1, 5));
    Xact late = xact(Payment, kCash, kFood, 200, day(1, 20));
    early.confirmation = late.confirmation = ".auto.";
    store({early, late});
    // The account is switched to confirming itself before the table is made. Once the line of
    // January 20 is deleted, January 5 is the latest date left, and the confirmed date has to go
    // back to it.
    ledger().accounts[kCash].auto_confirm = true;
    LineTable table = make_line_table({1, 2});
    remove(table, 2);
    write_back(table);
    EXPECT_EQ(ledger().accounts[kCash].confirmed_date, day(1, 5));
}

TEST_F(LineTableTest, TheListHandedBackCanRestoreTheDeletedEntries) {
    // A negative entry is a deleted record. With true the list comes back with 7 in its place,
    // with false it keeps -7. No records are stored here, so the answer rests on the list alone.
    LineTable table = make_line_table({4, -7, 9});
    EXPECT_EQ(line_list(table, true), (std::vector<std::int16_t>{4, 7, 9}));
    EXPECT_EQ(line_list(table, false), (std::vector<std::int16_t>{4, -7, 9}));
}

}  // namespace
}  // namespace velkor
