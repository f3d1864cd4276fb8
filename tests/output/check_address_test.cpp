/*
 * Takes payments from the register through offer_checks() and follows how an address is found for
 * each check. The fixture fills a names file and closes it; a test records payments, scripts the
 * user's answers with KeyScript, runs the offer, and then looks at the captured screens and the
 * printer file. ScreenAtWaits numbers the screens by keystroke, so the expected wait numbers
 * follow from the script. Printed names show the entry turned round, with "Smith, Mary" coming out
 * as "Mary Smith".
 */
#include "output/check_address.h"

#include <gtest/gtest.h>

#include "check_fixture.h"
#include "list_files/names_file.h"
#include "list_files/names_index.h"
#include "output/check_offer.h"
#include "register/header_io.h"
#include "register/record_io.h"
#include "register/xact_line.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"
#include "values/calendar.h"

namespace velkor {
namespace {

// Checks whose format prints the payee on line 1 and the address from line
// 2, three lines a check, offered for payments recorded in the register,
// with a names file beside it.
class CheckAddressTest : public CheckTest {
  protected:
    void SetUp() override {
        CheckTest::SetUp();
        names_file() = NamesFile{};
        File file;
        ASSERT_TRUE(file.create(kNamesFileName));
        ASSERT_TRUE(file.set_length(kNamesHeaderRecords * kNameRecordSize));
        ASSERT_TRUE(start_new_names_file(std::move(file), kNamesFileName));
        add_name("Smith, John", "1 Oak St");
        add_name("Smith, Mary", "2 Elm St");
        add_name("Jones, Al", "3 Pine Rd");
        // The offer therefore starts with no names file open, and has to reach these entries on
        // disk.
        close_names_file();
        format().bytes = {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 3};
    }

    void TearDown() override {
        close_names_file();
        names_file() = NamesFile{};
        CheckTest::TearDown();
    }

    static void add_name(const std::string& name, const std::string& street) {
        NameEntry entry;
        entry.name = fit(name, kNameWidth);
        entry.address[0] = fit(street, kAddressWidth);
        // An address line starting with a semicolon is a note: the tests expect it neither on the
        // verification screen nor on the check.
        entry.address[1] = fit(";a note", kAddressWidth);
        // A result above 0 means that the entry was stored.
        ASSERT_GT(insert_name_entry(entry), 0);
    }

    // Records a payment and answers its record number.
    std::int16_t record_payment(const char* payee, int kind = Payment) {
        Xact xact;
        xact.kind = static_cast<std::int16_t>(kind);
        xact.account = static_cast<std::int16_t>(account_);
        xact.amount = 2500;
        xact.date = date_encode(1991, 1, 5);
        xact.payee = fit(payee, 20);
        xact.confirmation = "      ";
        // The record is added first and then filled, because write_xact() needs its number.
        const int record = add_record();
        EXPECT_TRUE(write_xact(record, xact));
        return static_cast<std::int16_t>(record);
    }

    // Rows count from 1 to 25, and the text must stand whole within one of them.
    static bool shown(const ScreenAtWaits& waits, std::size_t wait, const std::string& text) {
        for (int row = 1; row <= 25; ++row)
            if (waits.row(wait, row).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CheckAddressTest, SeveralMatchesAreOfferedByNameAndTheChosenOneIsVerified) {
    const std::int16_t records[] = {record_payment("Smith")};
    KeyScript keys;
    keys.alt('Y');                            // "Would you like to print checks?"
    keys.press(key::Down).press(key::Enter);  // "Smith, Mary"
    keys.press(key::Enter);                   // this is the CORRECT Address
    ScreenAtWaits waits(screen_, keys.strokes);
    offer_checks(records);

    // Alt-Y, Down, Enter and Enter make four waits: 0 is the offer, 1 the list of names, 2 the
    // list after Down, and 3 the address to verify.
    ASSERT_EQ(waits.waits(), 4u);
    EXPECT_TRUE(shown(waits, 0, "Would you like to print checks?"));
    EXPECT_TRUE(shown(waits, 1, "Use Address for which name?"));
    EXPECT_TRUE(shown(waits, 1, "Smith, John"));
    EXPECT_TRUE(shown(waits, 1, "Smith, Mary"));
    EXPECT_TRUE(shown(waits, 1, "Look under different name"));
    EXPECT_TRUE(shown(waits, 1, "print check WITHOUT address"));
    EXPECT_TRUE(shown(waits, 1, "add new address"));
    EXPECT_TRUE(shown(waits, 1, "skip this check"));
    // Two names match "Smith", which fit on one page, so there is no item for going on.
    EXPECT_FALSE(shown(waits, 1, "show next names")) << "only ten names to a page";
    EXPECT_TRUE(shown(waits, 3, "Payee: Smith"));
    EXPECT_TRUE(shown(waits, 3, "2 Elm St"));
    EXPECT_FALSE(shown(waits, 3, "a note"));
    EXPECT_TRUE(shown(waits, 3, "this is the CORRECT Address"));
    EXPECT_TRUE(shown(waits, 3, "Stop asking for verification"));
    // The check takes three lines: the name, the street, and a blank one where the note would have
    // stood.
    EXPECT_EQ(printed_lines(), (Lines{"Mary Smith", "2 Elm St", ""}));
}

TEST_F(CheckAddressTest, StopAskingForVerificationUsesLaterSingleMatchesWithoutAQuestion) {
    const std::int16_t records[] = {record_payment("Jones"), record_payment("Jones, Al")};
    KeyScript keys;
    keys.alt('Y');
    // "Jones" matches one entry, so the verification comes at once without a list of names. Two
    // steps down reach the item that also accepts this address.
    keys.press(key::Down).press(key::Down).press(key::Enter);  // Stop asking for verification
    ScreenAtWaits waits(screen_, keys.strokes);
    offer_checks(records);
    // All four waits belong to the offer and the first check; the second check adds none.
    EXPECT_EQ(waits.waits(), 4u);
    EXPECT_EQ(printed_lines(), (Lines{"Al Jones", "3 Pine Rd", "", "Al Jones", "3 Pine Rd", ""}));
}

TEST_F(CheckAddressTest, ACheckIsSkippedOrPrintedWithoutAnAddressAsTheUserSays) {
    const std::int16_t records[] = {
        record_payment("Smith"), record_payment("Deposit", Deposit), record_payment("Nobody"),
        static_cast<std::int16_t>(-record_payment("Jones"))};  // marked for deletion: not offered
    KeyScript keys;
    keys.alt('Y');
    keys.type("q");                           // Smith: skip this check
    // With no match the list starts at "Look under different name", and one step down is printing
    // without an address.
    keys.press(key::Down).press(key::Enter);  // Nobody: the names-file matches none
    ScreenAtWaits waits(screen_, keys.strokes);
    offer_checks(records);
    ASSERT_EQ(waits.waits(), 4u);
    EXPECT_FALSE(shown(waits, 2, "Smith, John")) << "no name matches Nobody";
    // The skipped check leaves no lines behind, so the output starts with Nobody's three lines.
    EXPECT_EQ(printed_lines(), (Lines{"Nobody", "", ""}));
}

TEST_F(CheckAddressTest, AnotherNameIsSearchedOrANewEntryMadeFromThePayee) {
    const std::int16_t records[] = {record_payment("Smyth"), record_payment("Brown, Bo")};
    KeyScript keys;
    keys.alt('Y');
    // No entry matches "Smyth", so the search item is already the current one and Enter takes it.
    keys.press(key::Enter);                // Smyth: Look under different name
    keys.type("jones").press(key::Enter);  // Enter new payee name:
    keys.press(key::Enter);                // this is the CORRECT Address
    keys.press(key::Ins);                  // Brown: add new address
    keys.alt('s');                         // saved into the names file
    ScreenAtWaits waits(screen_, keys.strokes);
    offer_checks(records);
    EXPECT_GE(waits.first_wait_showing("Enter new payee name:"), 0);
    // The first check carries the name of the entry found, not the payee "Smyth" from the
    // register. The second has a name made from its payee and no street.
    EXPECT_EQ(printed_lines(), (Lines{"Al Jones", "3 Pine Rd", "", "Bo Brown", "", ""}));
    // Opens the names file again, so that the search reads what the offer saved.
    ASSERT_TRUE(open_names_quietly());
    EXPECT_EQ(find_name("Brown").match, 1) << "the new entry is in the names file";
}

TEST_F(CheckAddressTest, NothingIsOfferedWithoutAQualifyingTransaction) {
    const std::int16_t records[] = {record_payment("Deposit", Deposit), kNoRecord};
    ScreenAtWaits waits(screen_, KeyScript().strokes);
    // The script is empty: there is no key to answer a question, and none may be asked.
    offer_checks(records);
    EXPECT_EQ(waits.waits(), 0u);
    EXPECT_EQ(contents("printer.out"), "");
}

}  // namespace
}  // namespace velkor
