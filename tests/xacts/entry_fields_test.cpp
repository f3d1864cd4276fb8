/*
 * Feeds scripted keys to run_entry through the EntryTest fixture and checks how single fields
 * treat what is typed: dates, amounts, names that match nothing, splits and the options window.
 * The finished lines are read from a plain list, the prompts from the screens kept at each wait,
 * and the warnings from the report texts. Each script must answer the steps in order, from account
 * through date, payee, category, check number and amount to comment, so one key too many or too
 * few shifts everything after it. A final Esc at the next line's Account ends the run.
 */
#include "register/ledger.h"
#include "xacts/entry_fixture.h"

namespace velkor {

namespace {

constexpr int kEnter = key::Enter;

// A finished payment of 20.00 on Checking dated 5 March, with a comment.
XactLine earlier_line() {
    XactLine line = empty_line();
    line.kind = Payment;
    line.account = 1;
    line.date = date_encode(1991, 3, 5);
    line.payee = fit("Safeway", 20);
    line.amount = 2000;
    return line;
}

}  // namespace

// The Date and Amount fields of line 2: what each input makes of them.
TEST_F(EntryTest, DateAndAmountInputsOfALine) {
    struct Case {
        const char* name;
        KeyScript date_keys;
        DayDate date;
        const char* amount_typed;
        Money amount;
        // Empty means that no report is looked for, not that none may appear.
        const char* report;
    };
    // A quote copies the field from the line above, here 5 March and 2000. Up and Down move the
    // offered date by a day, so two Ups give the 7th. The offer comes from the line above and not
    // from the last date taken: the case before the Down ends on the 7th, yet one Down gives the
    // 4th. In the last case two Backspaces cut "3/45" to "3/", and "20" makes it 3/20.
    const Case cases[] = {
        {"the line above's date", KeyScript().type("'").press(kEnter), date_encode(1991, 3, 5), "'",
         2000, ""},
        {"offered", KeyScript().press(kEnter), date_encode(1991, 3, 5), "7.5", 750, ""},
        {"a day on", KeyScript().press(key::Up).press(key::Up).press(kEnter),
         date_encode(1991, 3, 7), "-3", -300,
         "Negative amounts should only be used for credits or refunds."},
        {"a day back", KeyScript().press(key::Down).press(kEnter), date_encode(1991, 3, 4), "1",
         100, ""},
        {"not a date, then mended",
         KeyScript().type("3/45").press(kEnter).press(key::Backspace, 2).type("20").press(kEnter),
         date_encode(1991, 3, 20), "1", 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports().clear();
        list = ListedLines{};
        list.lines = {earlier_line()};
        batch = EntryBatch{};
        batch.line = 2;
        KeyScript keys;
        keys.press(kEnter);
        keys.strokes.insert(keys.strokes.end(), c.date_keys.strokes.begin(),
                            c.date_keys.strokes.end());
        keys.type("Bank").press(kEnter).type("rent").press(kEnter).type("ATM").press(kEnter);
        keys.type(c.amount_typed).press(kEnter).press(kEnter).press(key::Esc);
        enter(keys);
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(line(2).date, c.date);
        EXPECT_EQ(line(2).amount, c.amount);
        if (*c.report) {
            EXPECT_TRUE(reported(c.report));
        }
        EXPECT_EQ(entry_memory().last_date, c.date);
    }
}

TEST_F(EntryTest, NameThatNamesNothingAsksToCreateItAndNoKeepsTheField) {
    KeyScript keys;
    // After "n" the field still holds the refused name, so the Backspaces must match its length: 4
    // for "Visa" here and 6 for "Movies" below. "chec" is then enough to find Checking.
    keys.type("Visa").press(kEnter).type("n");  // no new account
    keys.press(key::Backspace, 4)
        .type("chec")
        .press(kEnter)
        .type("3/10")
        .press(kEnter)
        .type("Cinema")
        .press(kEnter);
    keys.type("Movies").press(kEnter).type("n");  // no new expense
    keys.press(key::Backspace, 6)
        .type("rent")
        .press(kEnter)
        .type("ATM")
        .press(kEnter)
        .type("9")
        .press(kEnter);
    keys.press(kEnter).press(key::Esc);
    enter(keys);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(line(1).account, checking);
    EXPECT_EQ(line(1).category, rent);
    EXPECT_GE(waits->first_wait_showing("Account \"Visa\" is not defined."), 0);
    EXPECT_GE(waits->first_wait_showing("Expense category \"Movies\" is not"), 0);
    EXPECT_GE(waits->first_wait_showing("Expense Category: Movies"), 0);
}

TEST_F(EntryTest, AccountDefinedFromTheEntryBecomesTheLinesAccount) {
    KeyScript keys;
    keys.type("Visa").press(kEnter).type("y");        // create it
    // The name is typed a second time because the accounts editor asks for it itself. After its
    // Esc the Account field offers the new name, and the next Enter takes it.
    keys.type("Visa").press(kEnter).press(key::Esc);  // named in the accounts editor
    // The new account's statement date is today, 15 March: an earlier line is asked about.
    keys.press(kEnter).type("3/10").press(kEnter).type("n").type("Store").press(kEnter);
    keys.type("rent").press(kEnter).press(kEnter).type("9").press(kEnter).press(kEnter);
    keys.press(key::Esc);
    enter(keys);
    ASSERT_EQ(list.count(), 1);
    // The test does not know which number the new account was given, so it follows the line's
    // account to its name.
    EXPECT_EQ(trim_right(ledger().accounts[line(1).account].name), "Visa");
    EXPECT_GE(waits->first_wait_showing("Account: Visa"), 0);
    EXPECT_EQ(payee(line(1)), "Store");
    EXPECT_EQ(line(1).amount, 900);
}

TEST_F(EntryTest, CategoryCreatedFromTheQuestionIsShownToBeTaken) {
    KeyScript keys;
    keys.press(kEnter).type("3/20").press(kEnter).type("Cinema").press(kEnter);
    keys.type("Movies").press(kEnter).type("y");        // create it
    keys.type("Movies").press(kEnter).press(key::Esc);  // named in the categories editor
    keys.press(kEnter);                                 // taken from the field
    keys.type("ATM").press(kEnter).type("9").press(kEnter).press(kEnter).press(key::Esc);
    enter(keys);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(category(line(1)), "Movies");
    EXPECT_GE(waits->first_wait_showing("Expense Category: Movies"), 0);
    EXPECT_EQ(line(1).check_number, "ATM   ");
}

TEST_F(EntryTest, SplitInsideASplitIsRefused) {
    KeyScript keys;
    keys.press(kEnter).type("3/10").press(kEnter).type("Market").press(kEnter);
    keys.type("split").press(kEnter).press(kEnter).type("50").press(kEnter).press(kEnter);
    keys.type("split").press(kEnter);  // in the part: refused, asked again
    // A split part has no check number step, so the three Enters after "gro" take the category,
    // the offered amount and an empty comment. The offer is what is left of the whole, 50.00 -
    // 0.00, which makes the part 5000 and lets "y" close the split.
    keys.press(key::Backspace, 5)
        .type("gro")
        .press(kEnter)
        .press(kEnter)
        .press(kEnter)
        .type("y")
        .press(key::Esc);
    enter(keys);
    EXPECT_TRUE(reported("Starting split transaction within split transaction not permitted."));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(line(2).kind, ExpenseSplitPart);
    EXPECT_EQ(line(2).category, groceries);
    EXPECT_EQ(line(2).amount, 5000);
}

TEST_F(EntryTest, OptionsWindowShowsTheStepsHelpAndHint) {
    KeyScript keys;
    keys.press(kEnter).type("3/10").press(kEnter);
    keys.press(key::F1).type(" ");  // the options of the Payee step, left again
    // Two Tabs go back from Payee over Date to Account, where Esc ends the entry.
    keys.press(key::Tab).press(key::Tab).press(key::Esc);
    enter(keys);
    const int options = waits->first_wait_showing(" OPTIONS ");
    ASSERT_GE(options, 0);
    // The rows are joined so that the searches don't depend on where in the window each text is
    // placed.
    std::string window;
    for (int row = 1; row <= 25; ++row)
        window += waits->row(options, row);
    EXPECT_NE(window.find("'Deposit' for income"), std::string::npos);
    EXPECT_NE(window.find("list frequent xacts"), std::string::npos);
    EXPECT_NE(window.find("Edit previous transactions"), std::string::npos);
}

}  // namespace velkor

namespace velkor {

// A refused text comes back as typed, edited in place with the cursor after
// its end, whichever step refused it: Backspace mends it.
TEST_F(EntryTest, RefusedTextIsEditedInPlaceWhenAskedAgain) {
    KeyScript keys;
    keys.press(kEnter).type("2/30").press(kEnter);  // no such day
    keys.press(key::Backspace, 2).type("28").press(kEnter).type("Cinema").press(kEnter);
    keys.type("Movies").press(kEnter).type("n");  // no new expense
    keys.press(key::Backspace, 6).type("rent").press(kEnter).type("ATM").press(kEnter);
    keys.type("12..5").press(kEnter);  // not an amount
    // Two Backspaces cut "12..5" to "12.", and the "5" makes it 12.5, read as 1250 cents. The date
    // is mended the same way: "2/30" becomes "2/", then 2/28.
    keys.press(key::Backspace, 2).type("5").press(kEnter).press(kEnter).press(key::Esc);
    enter(keys);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(line(1).date, date_encode(1991, 2, 28));
    EXPECT_EQ(line(1).category, rent);
    EXPECT_EQ(line(1).amount, 1250);
    // Shown as typed text, not as an untouched offer (which is padded with "_").
    for (const char* shown : {"Date: 2/30 ", "Expense Category: Movies ", "Amount: $12..5 "})
        EXPECT_GE(waits->first_wait_showing(shown), 0) << shown;
}

}  // namespace velkor
