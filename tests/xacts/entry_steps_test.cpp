/*
 * Follows single transactions, transfers and splits through the entry steps, from the typed payee
 * to the finished lines and their postings. start_line supplies the keys up to the payee, and each
 * test appends the rest, so the text given as payee decides which step its next key meets.
 * Expected results are read from the list and the ledger, and from the recorded screens where an
 * offered amount or account matters.
 */
#include "register/ledger.h"
#include "xacts/entry_fixture.h"

namespace velkor {

namespace {

constexpr int kEnter = key::Enter;
constexpr int kEsc = key::Esc;
constexpr int kTab = key::Tab;

// Account, date and payee of a line on Checking dated 10 March.
KeyScript start_line(const std::string& payee) {
    // A fresh batch offers Checking, so Enter alone takes it. The script stops after the payee:
    // the next key goes to the category, or to the check number when the payee names another
    // account.
    KeyScript keys;
    keys.press(kEnter).type("3/10").press(kEnter).type(payee).press(kEnter);
    return keys;
}

}  // namespace

// What the payee typed makes of a one-line transaction on Checking.
TEST_F(EntryTest, PayeeTextDecidesTheKindOfLine) {
    struct Case {
        const char* typed;
        const char* category_typed;
        int kind;
        const char* payee;
        const char* category;
        const char* check_number;
    };
    // The rows mark the borders between the kinds. "d" and "dep" make a deposit but "Dave's
    // Garage" does not, so a leading d is not enough. "Checking" is the line's own account and
    // stays a payment instead of becoming a transfer. An empty payee becomes "Blank", and an empty
    // category falls to the Misc entry of the expenses or incomes.
    const Case cases[] = {
        {"Safeway", "gro", Payment, "Safeway", "Groceries", "  1006"},
        {"Dave's Garage", "", Payment, "Dave's Garage", "Expen Misc", "  1006"},
        {"d", "", Deposit, "...Deposit...", "Incom Misc", "      "},
        {"dep", "Salary", Deposit, "...Deposit...", "Salary", "      "},
        {"Checking", "rent", Payment, "Checking", "Rent", "  1006"},
        {"", "rent", Payment, "Blank", "Rent", "  1006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        list = ListedLines{};
        batch = EntryBatch{};
        // Each payment uses up a number, so without this reset the second row would be offered
        // 1007 instead of 1006.
        ledger().accounts[checking].last_check_number = 1005;
        KeyScript keys = start_line(c.typed);
        keys.type(c.category_typed).press(kEnter);  // category
        keys.press(kEnter);                         // check number as offered
        keys.type("12.50").press(kEnter).press(kEnter).press(kEsc);
        EXPECT_EQ(enter(keys), EntryEnd::Quit);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(line(1).kind, c.kind);
        EXPECT_EQ(payee(line(1)), c.payee);
        EXPECT_EQ(category(line(1)), c.category);
        EXPECT_EQ(line(1).check_number, c.check_number);
        EXPECT_EQ(line(1).amount, 1250);
        EXPECT_EQ(line(1).date, date_encode(1991, 3, 10));
        EXPECT_TRUE(batch.quit);
    }
}

TEST_F(EntryTest, TransferMakesTheCounterpartAndComesBackToItsAccount) {
    KeyScript keys = start_line("sav");
    keys.press(kEnter);                           // check number 1006
    keys.type("50").press(kEnter).press(kEnter);  // amount, comment
    keys.type("from pay").press(kEnter);          // the counterpart's comment
    keys.press(kEsc);                             // line 3: quit
    EXPECT_EQ(enter(keys), EntryEnd::Quit);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(line(1).kind, TransferOut);
    EXPECT_EQ(line(1).account, checking);
    EXPECT_EQ(payee(line(1)), "Savings");
    EXPECT_EQ(line(1).category, 0);
    EXPECT_EQ(line(2).kind, TransferIn);
    EXPECT_EQ(line(2).account, savings);
    EXPECT_EQ(payee(line(2)), "Payment (Checking)");
    EXPECT_EQ(line(2).date, line(1).date);
    EXPECT_EQ(line(2).check_number, "  1006");
    EXPECT_EQ(line(2).amount, 5000);
    EXPECT_EQ(comment_of(line(2)), "from pay");
    EXPECT_EQ(account_balance(savings), 5000);
    EXPECT_EQ(account_balance(checking), -5000);
    // The line after the transfer starts on the account it came from.
    EXPECT_NE(waits->row(waits->waits() - 1, 24).find("Account: Checking"), std::string::npos);
}

// "split" typed as category turns the line into a header holding the total. Each part is offered
// what is still undivided: 100.00 first, then 100.00 - 60.00 = 40.00. Once nothing remains, the
// machine asks whether to end the split.
TEST_F(EntryTest, SplitOffersTheRemainderAndAsksToEndWhenItIsUsedUp) {
    KeyScript keys = start_line("Safeway");
    keys.type("split").press(kEnter).press(kEnter);  // header: check 1006
    keys.type("100").press(kEnter).press(kEnter);    // total, comment
    keys.type("gro").press(kEnter).type("60").press(kEnter).press(kEnter);
    keys.type("rent").press(kEnter).press(kEnter).press(kEnter);  // the 40.00 offered
    keys.type("y");                                               // end the split
    keys.press(kEsc);
    EXPECT_EQ(enter(keys), EntryEnd::Quit);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(line(1).kind, ExpenseSplitHeader);
    EXPECT_EQ(line(1).amount, 10000);
    EXPECT_EQ(line(2).kind, ExpenseSplitPart);
    EXPECT_EQ(category(line(2)), "Groceries");
    EXPECT_EQ(line(2).amount, 6000);
    EXPECT_EQ(line(2).confirmation, "Split ");
    EXPECT_EQ(payee(line(2)), "Safeway");
    EXPECT_EQ(line(2).check_number, "  1006");
    EXPECT_EQ(line(3).kind, ExpenseSplitPart);
    EXPECT_EQ(category(line(3)), "Rent");
    EXPECT_EQ(line(3).amount, 4000);
    EXPECT_GE(waits->first_wait_showing("Partial Amount: $100.00"), 0);
    EXPECT_GE(waits->first_wait_showing("Partial Amount: $40.00"), 0);
    EXPECT_GE(waits->first_wait_showing("Sum of parts equals"), 0);
    // The list keeps the last status that was not empty, so the text can still be checked after
    // the machine has cleared it.
    EXPECT_EQ(list.status, "Multiple Expenses");
    EXPECT_EQ(ledger().expenses[groceries].amounts[3], 6000);
    EXPECT_EQ(ledger().expenses[rent].amounts[3], 4000);
}

// "multi" starts a split just as "split" does, and the deposit makes it one of incomes. The second
// part leaves its category empty and takes the offered 30.00 - 25.00 = 5.00.
TEST_F(EntryTest, DepositSplitTakesIncomePartsWithoutCheckNumbers) {
    KeyScript keys = start_line("dep");
    keys.type("multi").press(kEnter).press(kEnter);  // header, no check number offered
    keys.type("30").press(kEnter).press(kEnter);
    keys.type("sal").press(kEnter).type("25").press(kEnter).press(kEnter);
    keys.press(kEnter).press(kEnter).press(kEnter).type("y");  // 5.00 to "Incom Misc"
    keys.press(kEsc);
    EXPECT_EQ(enter(keys), EntryEnd::Quit);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(line(1).kind, IncomeSplitHeader);
    EXPECT_EQ(line(1).check_number, "      ");
    EXPECT_EQ(line(2).kind, IncomeSplitPart);
    EXPECT_EQ(category(line(2)), "Salary");
    EXPECT_EQ(line(3).kind, IncomeSplitPart);
    EXPECT_EQ(category(line(3)), "Incom Misc");
    EXPECT_EQ(line(3).amount, 500);
    EXPECT_EQ(list.status, "Multiple Incomes");
    // The balance is the total of 30.00 once; counting the header and its parts together would
    // give 6000.
    EXPECT_EQ(account_balance(checking), 3000);
    EXPECT_EQ(ledger().accounts[checking].last_check_number, 1005);
}

// The first Esc gives up the split with 40.00 undivided and brings the report; the second leaves
// the machine. The header keeps its 100.00, the finished part stays, and the line begun for the
// second part is gone from the list.
TEST_F(EntryTest, QuitInAPartEndsTheSplitAndWarnsOfTheShortfall) {
    KeyScript keys = start_line("Safeway");
    keys.type("split").press(kEnter).press(kEnter).type("100").press(kEnter).press(kEnter);
    keys.type("gro").press(kEnter).type("60").press(kEnter).press(kEnter);
    keys.press(kEsc);  // the second part's category: terminate
    keys.press(kEsc);  // the line reused for a new transaction: quit
    EXPECT_EQ(enter(keys), EntryEnd::Quit);
    EXPECT_TRUE(reported("Sum of parts (60.00) does not equal whole amount (100.00)"));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(line(1).amount, 10000);
    EXPECT_EQ(line(2).amount, 6000);
}

// "xfer" as a part's category asks for an account next. The counterpart comes directly after its
// part, before the split goes on, and does not count as a part: the next offer is 100.00 - 30.00 =
// 70.00.
TEST_F(EntryTest, TransferPartOfASplitIsFollowedByItsCounterpartAndTheSplitGoesOn) {
    KeyScript keys = start_line("Safeway");
    keys.type("split").press(kEnter).press(kEnter).type("100").press(kEnter).press(kEnter);
    keys.type("xfer").press(kEnter).type("sav").press(kEnter);   // part 1 to Savings
    keys.type("30").press(kEnter).press(kEnter);                 // amount, comment
    keys.press(kEnter);                                          // counterpart's comment
    keys.type("gro").press(kEnter).press(kEnter).press(kEnter);  // 70.00 offered
    keys.type("y").press(kEsc);
    EXPECT_EQ(enter(keys), EntryEnd::Quit);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(line(2).kind, SplitTransferOut);
    EXPECT_EQ(line(2).check_number, "  1006");
    EXPECT_EQ(line(3).kind, SplitTransferIn);
    EXPECT_EQ(line(3).account, savings);
    EXPECT_EQ(line(3).confirmation, "      ");
    EXPECT_EQ(line(4).kind, ExpenseSplitPart);
    // The line before is on Savings, so the split has to return to the header's account for its
    // next part.
    EXPECT_EQ(line(4).account, checking);
    EXPECT_EQ(line(4).amount, 7000);
}

}  // namespace velkor
