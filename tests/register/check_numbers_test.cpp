/*
 * Checks how an account's last check number and check text are saved, restored and taken from a
 * batch of lines. take_check_numbers walks an inclusive range of indexes in order and updates the
 * account a line names, so a later line overrides an earlier one. The tests first put the checking
 * account of the shared ledger into a known state and then look for what changed.
 */
#include "register/check_numbers.h"

#include <gtest/gtest.h>

#include "register/ledger.h"
#include "support/posting_register.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using namespace posting_register;

class CheckNumbers : public PostingRegisterTest {
  protected:
    static Account& checking() { return ledger().accounts[kChecking]; }
    static void set_numbering(std::int32_t last, const char* text) {
        checking().last_check_number = last;
        checking().check_text = text;
    }
};

TEST_F(CheckNumbers, RestoringGivesBackWhatWasSaved) {
    set_numbering(1000, "  1000");
    ledger().accounts[kCash].check_text = "   ATM";
    save_check_numbers();
    // Two accounts are changed after the save, so restoring just one of them would fail.
    set_numbering(1003, "  1003");
    ledger().accounts[kCash].check_text = "      ";
    restore_check_numbers();
    EXPECT_EQ(checking().last_check_number, 1000);
    EXPECT_EQ(checking().check_text, "  1000");
    EXPECT_EQ(ledger().accounts[kCash].check_text, "   ATM");
}

TEST_F(CheckNumbers, TakenFromDatedLinesThatAreNotDeleted) {
    struct Case {
        int kind;
        const char* check;
        DayDate date;
        std::int32_t expected_last;
        const char* expected_text;
    };
    const DayDate jan5 = date_encode(1991, 1, 5);
    // A dated line that is not deleted hands over its check text whatever its kind here. The
    // number is taken only from payments and outgoing transfers whose text holds a digit. A date
    // of 0 or below, or a negative kind, leaves both fields alone.
    const Case cases[] = {
        {Payment, "   900", jan5, 900, "   900"},  // even below the last number
        {TransferOut, "  1200", jan5, 1200, "  1200"},
        {Payment, "   ATM", jan5, 1000, "   ATM"},
        {Payment, "     -", jan5, 1000, "     -"},  // a sign or a dollar alone is no number
        {Payment, "$     ", jan5, 1000, "$     "},
        {ExpenseSplitPart, "  1200", jan5, 1000, "  1200"},
        {Deposit, "  1200", jan5, 1000, "  1200"},
        {Payment, "  1200", 0, 1000, "  1000"},
        {Payment, "  1200", -2, 1000, "  1000"},
        {-Payment, "  1200", jan5, 1000, "  1000"},
    };
    for (const Case& c : cases) {
        set_numbering(1000, "  1000");
        XactLine line = make_line(c.kind, kChecking, kFood, 100, c.date);
        line.check_number = c.check;
        const XactLine lines[] = {line};
        take_check_numbers(lines, 0, 0);
        EXPECT_EQ(checking().last_check_number, c.expected_last) << c.kind << " " << c.check;
        EXPECT_EQ(checking().check_text, c.expected_text) << c.kind << " " << c.check;
    }
}

TEST_F(CheckNumbers, TakenInLineOrderOverTheRangeGiven) {
    set_numbering(1000, "  1000");
    // The date 500 only has to be above zero for the lines to count as dated.
    XactLine lines[3] = {make_line(Payment, kChecking, kFood, 100, 500),
                         make_line(Payment, kChecking, kFood, 100, 500),
                         make_line(Payment, kChecking, kFood, 100, 500)};
    lines[0].check_number = "  1001";
    lines[1].check_number = "  1002";
    lines[2].check_number = "  1003";
    take_check_numbers(lines, 0, 1);
    EXPECT_EQ(checking().last_check_number, 1002);
    // A first index beyond the last is an empty range, so 1003 is still not taken.
    take_check_numbers(lines, 2, 1);
    EXPECT_EQ(checking().last_check_number, 1002);
}

}  // namespace
}  // namespace velkor
