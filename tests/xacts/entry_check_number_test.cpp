/*
 * Checks what the check number field puts on a line and what it does to the account's last check
 * number. payment_with() builds the keys up to and through that field, a test adds the rest, and
 * the fixture's enter() runs them; the outcome is read from the listed line and from the ledger.
 */
#include "register/ledger.h"
#include "xacts/entry_fixture.h"

namespace velkor {

namespace {

constexpr int kEnter = key::Enter;

// A payment on `account` up to its check number, then `check_keys`, then an
// amount of 10.00 unless one is on the line already, no comment, and quit.
KeyScript payment_with(const std::string& account, const KeyScript& check_keys) {
    // The script ends with check_keys, so the caller adds the amount, the comment and Esc. A name
    // may be shortened to its beginning, as gro for the groceries.
    KeyScript keys;
    keys.type(account).press(kEnter).type("3/10").press(kEnter);
    keys.type("Safeway").press(kEnter).type("gro").press(kEnter);
    keys.strokes.insert(keys.strokes.end(), check_keys.strokes.begin(), check_keys.strokes.end());
    return keys;
}

}  // namespace

TEST_F(EntryTest, CheckNumberTypedDecidesTheAccountsNumbering) {
    struct Case {
        const char* name;
        std::int32_t last_before;
        KeyScript keys;
        const char* check_number;
        std::int32_t last_after;
    };
    // After 1005 the field offers 1006, and cursor up raises it to 1007. An offered number is
    // right-aligned in six places, typed text left-aligned. 999999 has no successor of six digits,
    // so that field stays blank.
    const Case cases[] = {
        {"offered", 1005, KeyScript().press(kEnter), "  1006", 1006},
        {"cursor up", 1005, KeyScript().press(key::Up).press(kEnter), "  1007", 1007},
        {"not a number", 1005, KeyScript().type("ATM").press(kEnter), "ATM   ", 1005},
        {"a number", 1005, KeyScript().type("1010").press(kEnter), "1010  ", 1010},
        {"a minus alone", 1005, KeyScript().type("-").press(kEnter), "-     ", 1005},
        {"the last number", 999999, KeyScript().press(kEnter), "      ", 999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list = ListedLines{};
        batch = EntryBatch{};
        // Clearing the reports for each case means the check after the loop sees those of the last
        // case, so 999999 must stay last.
        reports().clear();
        ledger().accounts[checking].last_check_number = c.last_before;
        KeyScript keys = payment_with("chec", c.keys);
        keys.type("10").press(kEnter).press(kEnter).press(key::Esc);
        enter(keys);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(line(1).check_number, c.check_number);
        EXPECT_EQ(ledger().accounts[checking].last_check_number, c.last_after);
    }
    EXPECT_TRUE(
        reported("Check number 999999 is the last one: automatic check numbering stops "
                 "here."));
}

TEST_F(EntryTest, NumberOnAnAccountWithoutNumberingMayBeTheAmount) {
    KeyScript check;
    // After n the 25 is not lost but comes back as the amount offered, 25.00.
    check.type("25").press(kEnter).type("n");  // not the check number: the amount
    check.press(kEnter);                       // no check number
    check.press(kEnter);                       // the amount offered
    KeyScript keys = payment_with("sav", check);
    keys.press(kEnter).press(key::Esc);
    enter(keys);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(line(1).amount, 2500);
    EXPECT_EQ(line(1).check_number, "      ");
    EXPECT_GE(waits->first_wait_showing("really the check number?"), 0);
    EXPECT_GE(waits->first_wait_showing("Amount: $25.00"), 0);
    EXPECT_EQ(ledger().accounts[savings].last_check_number, 0);
}

// 1006 has been offered when Tab goes back. The line ends with ATM, so the last number must be
// 1005 again.
TEST_F(EntryTest, BackingOutOfTheCheckNumberGivesTheAutomaticNumberBack) {
    KeyScript check;
    check.press(key::Tab);  // back to the category
    check.type("rent").press(kEnter).type("ATM").press(kEnter);
    KeyScript keys = payment_with("chec", check);
    keys.type("10").press(kEnter).press(kEnter).press(key::Esc);
    enter(keys);
    EXPECT_EQ(line(1).category, rent);
    EXPECT_EQ(line(1).check_number, "ATM   ");
    EXPECT_EQ(ledger().accounts[checking].last_check_number, 1005);
}

}  // namespace velkor
