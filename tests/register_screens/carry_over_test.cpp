/*
 * Builds small sets of 1991 books, carries them over into 1992 and checks what is kept, where it
 * is filed and which figures result. Some tests call carry_over_register directly through carry();
 * others run the whole command or its year question with scripted keys, one answer after another
 * as the screen waits. The fixtures build on each other, each SetUp calling its base first, so the
 * record counts expected later include what the bases added. Results are read from the shared
 * ledger, the month indexes and the register file, and a carry-over that is left or stopped must
 * leave the file's bytes unchanged.
 */
#include "register/carry_over.h"

#include <gtest/gtest.h>

#include "register/layout.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register_screens/carry_over_command.h"
#include "validation_fixture.h"

namespace velkor {
namespace {

using namespace posting_register;

// Carrying the 1991 books over into 1992 and reading the result.
class CarryOverBase : public ValidationTest {
  protected:
    // Takes the line by value, so the caller's line stays unconfirmed. The text fills the six
    // characters of the field.
    static XactLine confirmed(XactLine l) {
        l.confirmation = "ok    ";
        return l;
    }

    // The counts are taken from the old books before anything moves, and the same counts then size
    // the place map and drive the carry-over. The space answers the wait that comes up on the way,
    // so the scripted screen has to exist before the call.
    void carry(BudgetChoice choice = BudgetChoice::LastBudget, bool carry_standard = true) {
        const CarryOverCounts counts = carry_over_counts();
        PlaceMap places(counts.to_carry + 1);
        ScreenAtWaits waits(screen_, " ");
        carry_over_register(1992, choice, carry_standard, counts, places);
    }

    // A failed read marks the test as failed but does not stop it; the caller then goes on with a
    // default record.
    static Xact record(int number) {
        Xact x;
        EXPECT_TRUE(read_xact(number, x));
        return x;
    }

    // A transaction holds the record number of its comment, so this takes two reads: the
    // transaction first, then the comment it points to.
    static std::string comment_of(int number) {
        std::string text;
        EXPECT_TRUE(read_comment(record(number).comment, text));
        return trim(text);
    }
};

// The 1991 books at the year's end: two confirmed December payments, an
// unconfirmed January check with a comment, a confirmed payment dated in
// 1992 (Future Years) and an unconfirmed November check whose comment lies
// beyond the packed area, so that it is moved into the place of a dropped
// December payment that its month index still names.
class CarryOverTest : public CarryOverBase {
  protected:
    void SetUp() override {
        CarryOverBase::SetUp();
        add(confirmed(line(Payment, kChecking, kFood, 100, day(12, 10), "Dropped one")));
        add(confirmed(line(Payment, kChecking, kFood, 200, day(12, 11), "Dropped two")));
        add(line(Payment, kChecking, kLoan, 50000, day(1, 5), "Landlord"), "January rent");
        add(confirmed(line(Payment, kSavings, kFood, 1500, date_encode(1992, 3, 2), "Grocer")));
        add(line(Payment, kChecking, kFood, 3000, day(11, 20), "Market"), "Turkey and pies");
    }
};

TEST_F(CarryOverTest, CountsUnconfirmedAndCarriedRecords) {
    const CarryOverCounts counts = carry_over_counts();
    EXPECT_EQ(counts.unconfirmed, 2);
    // Comments take records of their own: Landlord and Market with one comment each make four, and
    // Grocer makes five.
    EXPECT_EQ(counts.to_carry, 5);  // two checks with comments and the future payment
    EXPECT_EQ(counts.standard, 0);
}

TEST_F(CarryOverTest, KeepsWhatMattersPackedAndRefiled) {
    carry();
    const Ledger& l = ledger();
    EXPECT_EQ(l.header.fiscal_year, 1992);
    // The count is one more than the five records carried.
    EXPECT_EQ(l.header.record_count, 6);
    // The file holds one 70-byte place more than the record count: seven places for a count of 6.
    EXPECT_EQ(file_bytes(path()).size(), static_cast<std::size_t>(record_area_offset() + 70 * 7));

    // Both unconfirmed checks are under Previous Years, in date order.
    const std::vector<std::int16_t> previous = filed(0);
    // Stops here on a wrong size, before the entries are indexed below.
    ASSERT_EQ(previous.size(), 2u);
    EXPECT_EQ(trim(record(previous[0]).payee), "Landlord");
    EXPECT_EQ(trim(record(previous[1]).payee), "Market");
    EXPECT_EQ(comment_of(previous[0]), "January rent");
    EXPECT_EQ(comment_of(previous[1]), "Turkey and pies");
    // Each record must also store the number under which the month index now finds it, although
    // packing may have moved it.
    for (std::int16_t r : previous)
        EXPECT_EQ(record(r).number, r);

    // The 1992 payment is now a March transaction; nothing else is filed.
    const std::vector<std::int16_t> march = filed(3);
    ASSERT_EQ(march.size(), 1u);
    EXPECT_EQ(trim(record(march[0]).payee), "Grocer");
    // Slot 0 was checked above. The loop goes on past December, so the Future Years slot that held
    // the 1992 payment must be empty too.
    for (int slot = 1; slot < kSlotCount; ++slot) {
        if (slot == 3) continue;
        EXPECT_TRUE(filed(slot).empty()) << slot;
    }

    // The figures come from what was carried.
    EXPECT_EQ(l.accounts[kChecking].unconfirmed_payment_count, 2);
    // 50000 for Landlord and 3000 for Market; both are still unconfirmed payments from Checking.
    EXPECT_EQ(l.accounts[kChecking].unconfirmed_payment_sum, 53000);
    EXPECT_EQ(l.expenses[kFood].amounts[kActualBase + 3], 1500);
    // The dropped December payments of 100 and 200 must not show up as December spending of the
    // new year.
    EXPECT_EQ(l.expenses[kFood].amounts[kActualBase + 12], 0);
}

using CarryOverNothingTest = CarryOverBase;

// With nothing to carry, the count is 1 rather than 0 and the file keeps two 70-byte places, the
// same relation as in the larger case.
TEST_F(CarryOverNothingTest, LeavesAnEmptyRecordArea) {
    add(confirmed(line(Payment, kChecking, kFood, 100, day(6, 1))));
    carry();
    EXPECT_EQ(ledger().header.record_count, 1);
    EXPECT_EQ(file_bytes(path()).size(), static_cast<std::size_t>(record_area_offset() + 140));
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_TRUE(filed(slot).empty()) << slot;
}

// An unconfirmed split behind two dropped payments: its header keeps its
// place while its parts move below it.
class CarryOverSplitTest : public CarryOverBase {
  protected:
    void SetUp() override {
        CarryOverBase::SetUp();
        add(confirmed(line(Payment, kChecking, kFood, 100, day(3, 1))));
        add(confirmed(line(Payment, kChecking, kFood, 200, day(3, 2))));
        XactLine header = line(ExpenseSplitHeader, kChecking, 0, 5000, day(3, 5), "Bank");
        XactLine food = line(ExpenseSplitPart, kChecking, kFood, 3000, day(3, 5), "Bank");
        XactLine loan = line(ExpenseSplitPart, kChecking, kLoan, 2000, day(3, 5), "Bank");
        // The parts hold a confirmation text of their own while the header has none, so the test
        // can tell whether they follow their header instead of being judged by their own field.
        food.confirmation = loan.confirmation = "Split ";
        XactLine* lines[] = {&header, &food, &loan};
        file_lines(lines);
    }
};

// Three carried records give a count of 4. The index must list the header first and then the parts
// in their filed order, Food before Loan, with no warning raised.
TEST_F(CarryOverSplitTest, PartsGoWithTheirHeaderAndStayBehindIt) {
    carry();
    const std::vector<std::int16_t> previous = filed(0);
    ASSERT_EQ(previous.size(), 3u);
    EXPECT_EQ(record(previous[0]).kind, ExpenseSplitHeader);
    EXPECT_EQ(record(previous[1]).category, kFood);
    EXPECT_EQ(record(previous[2]).category, kLoan);
    EXPECT_EQ(ledger().header.record_count, 4);
    EXPECT_TRUE(reported(ReportKind::Warning).empty());
}

// A standard set of one transaction, with a comment, besides the books.
class CarryOverStandardTest : public CarryOverTest {
  protected:
    void SetUp() override {
        CarryOverTest::SetUp();
        StdSet rent;
        rent.title = fit("Monthly rent", 40);
        rent.line_count = 1;
        ASSERT_TRUE(write_std_set(1, rent));
        // The date -1 makes this a transaction of standard set 1, which is why it is later found
        // in slot 14 and not in a month.
        add(line(Payment, kChecking, kLoan, 50000, -1, "Landlord"), "Due on the first");
    }

    static std::string first_set_title() {
        StdSets sets;
        EXPECT_TRUE(read_std_sets(sets));
        return trim(sets[0].title);
    }
};

// The standard transaction and its comment add two records to the five of the base books, so the
// count becomes 5 + 2 + 1 = 8.
TEST_F(CarryOverStandardTest, KeepsTheSetsWhenAsked) {
    EXPECT_EQ(carry_over_counts().standard, 2);
    carry(BudgetChoice::LastBudget, true);
    EXPECT_EQ(ledger().header.record_count, 8);
    const std::vector<std::int16_t> standard = filed(14);
    ASSERT_EQ(standard.size(), 1u);
    EXPECT_EQ(record(standard[0]).date, -1);
    EXPECT_EQ(comment_of(standard[0]), "Due on the first");
    EXPECT_EQ(first_set_title(), "Monthly rent");
}

// Without the two standard records the count falls back to 6, and the unconfirmed checks under
// Previous Years are not affected by the answer.
TEST_F(CarryOverStandardTest, DeclinedLeavesBlankSetsAndNoStandardTransactions) {
    carry(BudgetChoice::LastBudget, false);
    EXPECT_EQ(ledger().header.record_count, 6);
    EXPECT_TRUE(filed(14).empty());
    EXPECT_EQ(first_set_title(), "");
    EXPECT_EQ(filed(0).size(), 2u);
}

// The question at which the user leaves, also used as the name of the test case, and the keys
// typed up to that point.
struct LeaveCase {
    const char* question;
    const char* answers;
};

class CarryOverLeaveTest : public CarryOverStandardTest,
                           public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(CarryOverLeaveTest, ChangesNoByte) {
    const std::vector<std::uint8_t> before = file_bytes(path());
    {
        ScreenAtWaits waits(screen_, GetParam().answers);
        new_year_carry_over();
    }
    EXPECT_EQ(file_bytes(path()), before);
    EXPECT_EQ(ledger().header.fiscal_year, 1991);
}

// Each case gets one question further than the one before: y accepts the warning, Enter takes the
// offered budget choice and then the offered year, and Escape leaves at the question named.
INSTANTIATE_TEST_SUITE_P(Questions, CarryOverLeaveTest,
                         ::testing::Values(LeaveCase{"warning", "\r"},
                                           LeaveCase{"budgets", "y\x1b"},
                                           LeaveCase{"year", "y\r\x1b"},
                                           LeaveCase{"standard", "y\r\r\x1b"}),
                         [](const auto& info) { return std::string(info.param.question); });

TEST_F(CarryOverStandardTest, CommandCarriesOverWithTheOfferedYear) {
    {
        // The keys accept the warning and then the offered budgets, year and standard sets; the
        // space answers the last wait.
        ScreenAtWaits waits(screen_, "y\r\r\r ");
        new_year_carry_over();
        // A result of -1 means that no wait showed the text.
        EXPECT_NE(waits.first_wait_showing("FOREVER. The VELKOR.REG file"), -1);
    }
    EXPECT_EQ(ledger().header.fiscal_year, 1992);
    EXPECT_EQ(filed(14).size(), 1u);
    EXPECT_EQ(filed(0).size(), 2u);
}

TEST_F(CarryOverTest, StopsWhenThePlaceMapCannotBeHad) {
    const std::vector<std::uint8_t> before = file_bytes(path());
    // The gate refuses every request while the command runs. The unchanged file then shows that
    // the map is asked for before anything is written.
    const MemoryGate old_gate = set_memory_gate([](std::size_t) { return false; });
    {
        ScreenAtWaits waits(screen_, "y\r\r");
        new_year_carry_over();
        EXPECT_NE(waits.first_wait_showing("Insufficient memory for year-end"), -1);
    }
    set_memory_gate(old_gate);
    EXPECT_EQ(file_bytes(path()), before);
}

TEST_F(CarryOverTest, OtherYearsAreRefusedOrConfirmed) {
    // 1939 and 2100 are refused; 1995 must be confirmed, and No asks again.
    ScreenAtWaits waits(screen_, "1939\r\r2100\r\r1995\r\r1995\ry");
    // The second Enter after 1939 and after 2100 dismisses the message. After the first 1995 it
    // answers No, so the year is typed again and confirmed with y.
    EXPECT_EQ(ask_new_year(), 1995);
    EXPECT_NE(waits.first_wait_showing("Enter a 4-digit year between"), -1);
    EXPECT_NE(waits.first_wait_showing(" 1940 and 2099 "), -1);
    EXPECT_NE(waits.first_wait_showing("Enter a four digit number between 1940 and 2099."), -1);
    EXPECT_NE(waits.first_wait_showing("Are you sure 1995 is correct?"), -1);
    // A year out of range is refused outright and must not reach the confirming question.
    EXPECT_EQ(waits.first_wait_showing("Are you sure 2100"), -1);
}

TEST_F(CarryOverTest, OfferedYearIsTakenWithoutAQuestion) {
    ScreenAtWaits waits(screen_, "\r");
    EXPECT_EQ(ask_new_year(), 1992);
}

// One more unconfirmed transaction than a month slot holds.
class CarryOverFullTest : public CarryOverBase {
  protected:
    void SetUp() override {
        CarryOverBase::SetUp();
        // The loop includes the capacity itself, giving 41 transactions for a slot of 40. Spread
        // over twelve months they make at most four a month, so the old books hold them easily and
        // the limit is met only when they all go under Previous Years.
        for (int i = 0; i <= posting_register::kLimits.month_capacity; ++i)
            add(line(Payment, kChecking, kFood, 100, day(1 + i % 12, 1)));
    }
};

TEST_F(CarryOverFullTest, StopsWhenTheUnconfirmedDoNotFitOneMonth) {
    const std::vector<std::uint8_t> before = file_bytes(path());
    {
        ScreenAtWaits waits(screen_, "y\r ");
        new_year_carry_over();
        EXPECT_NE(waits.first_wait_showing("ONLY 40 transactions can be carried over."), -1);
        EXPECT_NE(waits.first_wait_showing("YOU HAVE A TOTAL OF 41"), -1);
    }
    EXPECT_EQ(file_bytes(path()), before);
}

struct BudgetCase {
    BudgetChoice choice;
    MoneySum january_budget;
    MoneySum december_budget;
};

class CarryOverBudgetTest : public CarryOverTest,
                            public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(CarryOverBudgetTest, SetsEveryDefinedEntrysBudget) {
    Ledger& l = ledger();
    // One expense, one income and one account stand for the three tables. The actual amounts
    // differ between January and December, so a budget copied from the wrong month would be
    // noticed.
    for (MonthAmounts* a :
         {&l.expenses[kFood].amounts, &l.incomes[kGifts].amounts, &l.accounts[kSavings].amounts}) {
        (*a)[kActualBase + 1] = 111;
        (*a)[kActualBase + 12] = 1212;
        (*a)[kBudgetBase + 1] = 900;
        (*a)[kBudgetBase + 12] = 900;
    }
    // An entry held above the used count is set as well.
    l.header.expense_used = 1;
    // The budget comes from the amounts just set in the ledger: LastActual turns 111 and 1212 into
    // the new January and December budgets, LastBudget keeps 900 for both, and Zero clears them.
    carry(GetParam().choice);
    for (const MonthAmounts* a :
         {&l.expenses[kFood].amounts, &l.incomes[kGifts].amounts, &l.accounts[kSavings].amounts}) {
        EXPECT_EQ((*a)[kBudgetBase + 1], GetParam().january_budget);
        EXPECT_EQ((*a)[kBudgetBase + 12], GetParam().december_budget);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, CarryOverBudgetTest,
                         ::testing::Values(BudgetCase{BudgetChoice::LastBudget, 900, 900},
                                           BudgetCase{BudgetChoice::LastActual, 111, 1212},
                                           BudgetCase{BudgetChoice::Zero, 0, 0}));

}  // namespace
}  // namespace velkor
