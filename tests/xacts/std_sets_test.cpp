/*
 * Runs the standard transactions screen from scripted keys and checks what it shows and what it
 * leaves in the register. A test stores the lines of a set, writes the set's title, and hands over
 * the whole key script before the screen starts; the screen is recorded at every wait for a key,
 * so it can be examined after the call returns. Results are then read back from the files and the
 * account and category figures compared. The last two tests need other register contents and so
 * set up their own screen on the plain editor fixture.
 */
#include <gtest/gtest.h>

#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "support/editor_register.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "transactions/std_set_records.h"
#include "transactions/std_set_rules.h"
#include "ui/keys.h"
#include "values/calendar.h"
#include "values/text.h"
#include "xacts/std_sets/std_set_list.h"

namespace velkor {
namespace {

using namespace editor_register;

// Set 1, "Monthly bills", holds the rent check and the salary.
class StdSetScreen : public EditorRegisterTest {
  protected:
    void SetUp() override {
        EditorRegisterTest::SetUp();
        // These lines carry -1 in place of a calendar day, and are found afterwards as the lines
        // of set 1.
        Xact rent = xact(Payment, kChecking, kRent, 90000, -1, "Landlord");
        Xact salary = xact(Deposit, kChecking, kSalary, 250000, -1, "Employer");
        rent.confirmation = salary.confirmation = "Stndrd";
        store({rent, salary});
        StdSet set;
        set.title = fit("Monthly bills", 40);
        set.recurrence = kRecurMonthly;
        ASSERT_TRUE(write_std_set(1, set));
        // Taken after the set is stored, so a later difference can come only from what the screen
        // did.
        before_ = figures();
    }
    // The script must end by leaving the screen, as no keys come after it. The recorder is kept in
    // a member because shown() and set_row() look at it once the screen has closed; neither may be
    // called before run().
    void run(const KeyScript& keys) {
        waits_ = std::make_unique<ScreenAtWaits>(screen_, keys.strokes);
        standard_transactions();
    }
    // Reads the file afresh, so the tests see what was really saved. Set n is at index n - 1.
    static StdSets sets_on_file() {
        StdSets sets;
        EXPECT_TRUE(read_std_sets(sets));
        return sets;
    }
    bool shown(const std::string& text) const { return waits_->first_wait_showing(text) >= 0; }
    // The list line of set n at the last wait.
    std::string set_row(int n) const { return waits_->row(waits_->waits() - 1, 2 + n); }

    Figures before_;
    testing::ScreenHarness screen_{false};
    std::unique_ptr<ScreenAtWaits> waits_;
};

// Each round asks for set 1 with a date, leaves the block with Esc and records it with "r". The
// list then shows 4/1/91 as last used and, for a monthly set, 5/1/91 as next.
TEST_F(StdSetScreen, ASetRecordedTwiceFilesABlockIntoEachMonth) {
    KeyScript keys;
    keys.alt('U').type("3/1/91\r").press(key::Esc).type("r");
    keys.alt('U').type("4/1/91\r").press(key::Esc).type("r");
    keys.press(key::Esc);
    run(keys);
    EXPECT_TRUE(shown(" Standard Transactions "));
    EXPECT_TRUE(shown("What would you like to do with"));
    EXPECT_EQ(set_row(1).substr(1, 78),
              " 1 Monthly bills                              Monthly     4/1/91    *5/1/91   ");
    for (int month : {3, 4}) {
        const std::vector<int> records = month_records(month);
        ASSERT_EQ(records.size(), 2u) << month;
        // The copies take the date typed, and the "Stndrd" of the set's lines gives way to a blank
        // confirmation.
        Xact x;
        ASSERT_TRUE(read_xact(records[0], x));
        EXPECT_EQ(x.date, day(month, 1));
        EXPECT_EQ(x.confirmation, spaces(6));
    }
    const Figures now = figures();
    EXPECT_EQ(now.at("Rent.Mar"), 90000);
    EXPECT_EQ(now.at("Rent.Apr"), 90000);
    EXPECT_EQ(now.at("Salary.Apr"), 250000);
    // Two rent checks of 900.00, one in each month, neither confirmed.
    EXPECT_EQ(now.at("Checking.unconfirmed_payment_sum"), 180000);
    // The figures kept up while recording must equal those worked out anew from all transactions.
    EXPECT_EQ(now, rebuilt_figures());
    EXPECT_EQ(sets_on_file()[0].last_used, day(4, 1));
    EXPECT_EQ(std_set_records(1).size(), 2u);  // the set itself stays
}

// Here "w" and Enter throw the block away instead of recording it. A last-used date of 0 means the
// set has not been used.
TEST_F(StdSetScreen, ABlockDiscardedLeavesTheRegisterAsItWas) {
    KeyScript keys;
    keys.alt('U').type("3/1/91\r").press(key::Esc).type("w").press(key::Enter);
    keys.press(key::Esc);
    run(keys);
    EXPECT_TRUE(shown("You have requested that the just-"));
    EXPECT_TRUE(month_records(3).empty());
    EXPECT_EQ(figures(), before_);
    EXPECT_EQ(sets_on_file()[0].last_used, 0);
}

TEST_F(StdSetScreen, TitleAndRecurrenceEditedThenTheSetClonedAndTheCopyDeleted) {
    KeyScript keys;
    // The typed title replaces the old one, then Right moves to the recurrence, where "we" is
    // enough to choose Weekly.
    keys.type("Bills\r").press(key::Right).type("we\r");
    keys.alt('C').type("2\r");
    keys.alt('C').type("2\r").type("n");  // set 2 is in use now: not over-written
    // Set 2 holds the first copy by now. Deleting it must clear both its title and its lines, and
    // leave set 1 with its own two.
    keys.press(key::Down).press(key::Del).type("y");
    keys.press(key::Esc);
    run(keys);
    EXPECT_TRUE(shown("Copy set 1 to what new set?"));
    EXPECT_TRUE(shown("\"Bills\" is already in use."));
    EXPECT_TRUE(shown("Do you really want to delete"));
    const StdSets sets = sets_on_file();
    EXPECT_EQ(trim(sets[0].title), "Bills");
    EXPECT_EQ(sets[0].recurrence, kRecurWeekly);
    EXPECT_EQ(trim(sets[1].title), "");
    EXPECT_EQ(std_set_records(1).size(), 2u);
    EXPECT_TRUE(std_set_records(2).empty());
    EXPECT_EQ(figures(), rebuilt_figures());
}

// Enter on a title edits it where it stands, marked out with its cursor even
// when the title is blank; Esc leaves the edit and the title as they were.
TEST_F(StdSetScreen, AnEditedTitleIsMarkedWithItsCursorAndEscLeavesItUnchanged) {
    KeyScript keys;
    keys.press(key::Down).press(key::Enter).press(key::Esc);
    keys.press(key::Up).press(key::Enter).press(key::End).type(" paid").press(key::Esc);
    keys.press(key::Esc);
    run(keys);
    const std::string marked(40, '_');
    // Waits 0 and 1 are the list, 2 set 2's edit, 3 and 4 the list, 5 to 11
    // set 1's edit.
    EXPECT_EQ(waits_->row(2, 4).substr(1, 43), " 2 " + marked);
    // The cursor is given as row times 100 plus column: 405 is row 4, column 5, where the title of
    // set 2 begins. While the list has no field open it is 0.
    EXPECT_EQ(waits_->cursor(2), 405);
    EXPECT_EQ(waits_->row(3, 4).substr(1, 43), " 2 " + std::string(40, ' '));
    EXPECT_EQ(waits_->cursor(3), 0);
    // The 13 letters of the title are followed by 27 underscores, filling the field's 40 places.
    EXPECT_EQ(waits_->row(5, 3).substr(1, 43), " 1 Monthly bills" + marked.substr(13));
    EXPECT_EQ(waits_->cursor(5), 305);
    EXPECT_EQ(waits_->row(11, 3).substr(1, 24), " 1 Monthly bills paid   ");
    // The title starts in column 5 and is now 13 + 5 = 18 characters long, so the cursor stands in
    // column 23.
    EXPECT_EQ(waits_->cursor(11), 323);
    EXPECT_EQ(set_row(1).substr(1, 20), " 1 Monthly bills    ");
    EXPECT_TRUE(reported(ReportKind::Warning).empty());
    const StdSets sets = sets_on_file();
    EXPECT_EQ(trim(sets[0].title), "Monthly bills");
    EXPECT_EQ(trim(sets[1].title), "");
}

// Asking for help must not carry out the clone: set 2 is still empty after Esc.
TEST_F(StdSetScreen, TheClonePromptHasHelp) {
    KeyScript keys;
    keys.alt('C').press(key::Help).press(key::Esc);
    keys.press(key::Esc);
    run(keys);
    EXPECT_TRUE(shown("Copy set 1 to what new set?"));
    EXPECT_TRUE(shown("Enter the number (1 to 17) of the set to copy this one to."));
    EXPECT_TRUE(std_set_records(2).empty());
}

// One warning comes from each of the two commands. The brackets are empty because set 2 has no
// title.
TEST_F(StdSetScreen, UseAndCloneOfAnEmptySetAreRefused) {
    KeyScript keys;
    keys.press(key::Down).alt('U').alt('C').press(key::Esc);
    run(keys);
    EXPECT_EQ(reported(ReportKind::Warning),
              (std::vector<std::string>{"Set 2 () has no entries.", "Set 2 () has no entries."}));
}

// March has room for one more transaction: a split of a header and two parts
// is refused whole, and the set counts as not used.
TEST_F(EditorRegisterTest, ASplitThatDoesNotFitItsMonthIsNotRecordedAtAll) {
    Xact header = xact(ExpenseSplitHeader, kChecking, 0, 3000, -1, "Market");
    Xact food = xact(ExpenseSplitPart, kChecking, kFood, 2000, -1, "Market");
    Xact rent = xact(ExpenseSplitPart, kChecking, kRent, 1000, -1, "Market");
    header.confirmation = "Stndrd";
    // These two payments already stand in March. The split needs three places, and recording only
    // a header or some of its parts would leave a split that does not add up.
    store({header, food, rent, xact(Payment, kChecking, kFood, 500, day(3, 2)),
           xact(Payment, kChecking, kFood, 700, day(3, 3))},
          3);
    StdSet set;
    set.title = fit("Market", 40);
    ASSERT_TRUE(write_std_set(1, set));
    const Figures before = figures();
    testing::ScreenHarness screen{false};
    KeyScript keys;
    keys.alt('U').type("3/1/91\r").press(key::Esc).type("r").press(key::Esc);
    ScreenAtWaits waits(screen, keys.strokes);
    standard_transactions();
    EXPECT_EQ(month_records(3).size(), 2u);
    EXPECT_EQ(figures(), before);
    // One error for the whole block, not one for each line that found no room.
    EXPECT_EQ(reported(ReportKind::Error).size(), 1u);
    StdSets sets;
    ASSERT_TRUE(read_std_sets(sets));
    EXPECT_EQ(sets[0].last_used, 0);
}

// Set 1 is filled exactly to the limit, so the request to add is refused at once with a warning,
// and a single Esc is enough to leave.
TEST_F(EditorRegisterTest, AFullSetTakesNoMoreLines) {
    std::vector<Xact> lines;
    for (int n = 0; n < kStdSetLineLimit; ++n) {
        Xact x = xact(Payment, kChecking, kFood, 100 + n, -1, "Shop");
        x.confirmation = "Stndrd";
        lines.push_back(x);
    }
    store(lines);
    StdSet set;
    set.title = fit("Groceries.", 40);
    ASSERT_TRUE(write_std_set(1, set));
    testing::ScreenHarness screen{false};
    ScreenAtWaits waits(screen, KeyScript().alt('A').press(key::Esc).strokes);
    standard_transactions();
    EXPECT_EQ(
        reported(ReportKind::Warning),
        std::vector<std::string>{"\"Groceries.\"\n\nalready contains maximum number of lines."});
}

}  // namespace
}  // namespace velkor
