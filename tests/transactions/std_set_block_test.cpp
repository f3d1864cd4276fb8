/*
 * Checks how a stored set of standard transactions becomes a block of new lines for a given day.
 * Building the block posts its lines to the running figures at once, though no record is filed
 * yet. The block then ends in one of two ways: discarding it takes the postings back, and
 * recording it files the lines in their month and marks the set as used. The fixture stores the
 * set as records 1 to 5 and notes the figures before a block exists.
 */
#include "transactions/std_set_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "register/ledger.h"
#include "register/record_io.h"
#include "support/editor_register.h"
#include "values/text.h"

namespace velkor {
namespace {

using namespace editor_register;

// Set 1 holds a check to the landlord from Checking, which numbers its
// checks automatically (last number 100), with a number of its own; a payment
// from CASH; and a split of 30.00 in two parts without a number.
class StdSetBlock : public EditorRegisterTest {
  protected:
    void SetUp() override {
        EditorRegisterTest::SetUp();
        std::vector<Xact> set = {xact(Payment, kChecking, kRent, 90000, -1, "Landlord"),
                                 xact(Payment, kCash, kFood, 1500, -1, "Market"),
                                 xact(ExpenseSplitHeader, kChecking, 0, 3000, -1, "Store"),
                                 xact(ExpenseSplitPart, kChecking, kFood, 2000, -1, "Store"),
                                 xact(ExpenseSplitPart, kChecking, kRent, 1000, -1, "Store")};
        set[0].check_number = "    77";
        for (Xact& x : set)
            if (!is_split_part(x.kind)) x.confirmation = "Stndrd";
        // Stored before the figures are noted, so that a later difference comes from the block
        // alone.
        store(set);
        ledger().accounts[kChecking].last_check_number = 100;
        before_ = figures();
    }
    Figures before_;
};

TEST_F(StdSetBlock, TheSetsLinesBecomeNewLinesOfTheDayNumberedAndConfirmedAsEntryWould) {
    LineTable block = std_set_block({1, 2, 3, 4, 5}, day(3, 1));
    struct Expected {
        const char* check;
        const char* confirmation;
    };
    // The first line keeps its own number 77, which does not move the account's counter. The split
    // header therefore takes 100 + 1 = 101. The payment from CASH gets no number and is confirmed
    // automatically.
    const Expected expected[] = {{"    77", "      "},
                                 {"      ", ".auto."},
                                 {"   101", "      "},
                                 {"      ", "Split "},
                                 {"      ", "Split "}};
    ASSERT_EQ(line_count(block), 5);
    for (int n = 1; n <= 5; ++n) {
        const LineSlot& slot = line_slot(block, n);
        // Without a record number until the block is recorded, even though it is already posted.
        EXPECT_EQ(slot.line.number, kNoRecord) << n;
        EXPECT_EQ(slot.line.date, day(3, 1)) << n;
        EXPECT_EQ(std::string(slot.line.check_number), expected[n - 1].check) << n;
        EXPECT_EQ(std::string(slot.line.confirmation), expected[n - 1].confirmation) << n;
        EXPECT_EQ(slot.flags, kLineNew | kLineChanged) << n;
    }
    EXPECT_NE(figures(), before_) << "the block is posted";

    discard_std_set_block(block);
    EXPECT_EQ(figures(), before_);
    EXPECT_EQ(month_records(3), std::vector<int>{});
}

TEST_F(StdSetBlock, ARecordedBlockIsFiledInItsMonthAndTheSetIsMarkedUsed) {
    StdSets sets;
    ASSERT_TRUE(read_std_sets(sets));
    LineTable block = std_set_block({1, 2, 3, 4, 5}, day(3, 1));
    // Set 1 is sets[0], since the number counts from one. The new records start at 6, after the
    // five that hold the set itself.
    const std::vector<std::int16_t> filed = record_std_set_block(block, sets[0], 1, day(3, 1));
    EXPECT_EQ(filed, (std::vector<std::int16_t>{6, 7, 8, 9, 10}));
    EXPECT_EQ(month_records(3), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(sets[0].last_used, day(3, 1));
    // Read again from the file, to show that the date was written and not just changed in memory.
    StdSets on_file;
    ASSERT_TRUE(read_std_sets(on_file));
    EXPECT_EQ(on_file[0].last_used, day(3, 1));
    EXPECT_EQ(figures(), rebuilt_figures());
}

}  // namespace
}  // namespace velkor
