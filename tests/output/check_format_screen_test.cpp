/*
 * Edits an account's check format through the screen and checks what reaches memory, the register
 * file and the printer. Every script names the account and then picks the format to start from,
 * out of a list that begins with the blank format. Editing works on the account's own format in
 * place, which is why saving and quitting are tested separately.
 */
#include "output/check_format_screen.h"

#include <gmock/gmock.h>

#include "check_fixture.h"
#include "register/record_io.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using ::testing::ElementsAre;
using Bytes = std::array<std::uint8_t, 20>;

// The last four values, 9, 8, 7 and 6, lie beyond the sixteen bytes that the printing tests fill.
// Comparing the whole array shows that they are copied along too.
constexpr Bytes kSavingsFormat = {1, 3, 12, 2, 5, 2, 60, 3, 1, 1, 70, 0, 0, 8, 1, 8, 9, 8, 7, 6};

TEST_F(CheckTest, StartsFromAnotherAccountAndSavesTheEditedFormatToTheFile) {
    format(savings_).bytes = kSavingsFormat;
    KeyScript keys;
    keys.type("Checking\r");
    keys.press(key::Down);
    keys.press(key::Down);  // Blank format, Checking, Savings
    keys.press(key::Enter);
    keys.type("-1\r");  // Date line
    // A refused value stays in the field, so its two characters are deleted before the next try.
    // -1 is too low, 80 just too high, and 5 is accepted.
    keys.press(key::Backspace);
    keys.press(key::Backspace);
    keys.type("80\r");
    keys.press(key::Backspace);
    keys.press(key::Backspace);
    keys.type("5\r");
    keys.alt('S');
    ScreenAtWaits waits(screen_, keys.strokes);
    check_printing_format();

    EXPECT_THAT(screen_.report_texts(), ElementsAre("All lines and columns must be 0 or greater.",
                                                    "All lines and columns must be less than 80."));
    Bytes expected = kSavingsFormat;
    expected[0] = 5;
    // The copy in memory is cleared so that the comparison can succeed only with what was read
    // back from the file.
    format().bytes = {};
    ASSERT_TRUE(read_account(account_));
    EXPECT_EQ(format().bytes, expected);
}

TEST_F(CheckTest, AnEnteredValueIsShownAsTheFormShowsEveryValue) {
    KeyScript keys;
    keys.type("Checking\r");
    keys.press(key::Enter);  // Blank format
    keys.type("5\r");        // Date line
    keys.alt('Q');
    keys.alt('Y');  // Discard all changes?
    ScreenAtWaits waits(screen_, keys.strokes);
    check_printing_format();
    const int question = waits.first_wait_showing("Discard all changes?");
    const int shown = waits.first_wait_showing("Date:   5");
    // The value must have been found at all; otherwise a negative result would also count as
    // earlier than the question.
    EXPECT_GE(shown, 0);
    EXPECT_LT(shown, question);
}

TEST_F(CheckTest, QuitPutsTheKeptFormatBack) {
    format(savings_).bytes = kSavingsFormat;
    format().bytes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 1, 2, 3, 4};
    // Copied before the screen runs, because choosing the blank format overwrites the account's
    // own bytes.
    const Bytes kept = format().bytes;
    KeyScript keys;
    keys.type("Checking\r");
    keys.press(key::Enter);  // Blank format
    keys.alt('Q');
    keys.alt('Y');  // Discard all changes?
    ScreenAtWaits waits(screen_, keys.strokes);
    check_printing_format();
    EXPECT_EQ(format().bytes, kept);
}

TEST_F(CheckTest, ChecksAndPatternGoToThePrinter) {
    format().bytes = {1, 1, 0, 2, 1, 0, 0, 0, 0, 0, 0, 3, 5, 7, 1, 7};
    // The pattern fills one page, so two lines a page make it stop after "Line.2".
    preferences().lines_per_page = 2;
    KeyScript keys;
    keys.type("Checking\r");
    keys.press(key::Down);  // its own format
    keys.press(key::Enter);
    keys.alt('C');
    keys.press(key::Enter);  // Proceed
    keys.alt('P');
    keys.press(key::Enter);
    keys.alt('Q');
    ScreenAtWaits waits(screen_, keys.strokes);
    check_printing_format();

    const std::string out = contents("printer.out");
    EXPECT_NE(out.find("<Payee from Name-and-Address file>"), std::string::npos);
    EXPECT_NE(out.find("This is where the comment will go."), std::string::npos);
    // Each number starts in the column it names: "10" in column 10, "20" in column 20. The line
    // ends at column 80, which leaves only the 8 of "80".
    const std::string pattern =
        "Line.2...10........20........30........40........50........60........70........8";
    EXPECT_NE(out.find(pattern), std::string::npos);
    EXPECT_EQ(out.find("Line.3"), std::string::npos);
}

}  // namespace
}  // namespace velkor
