/*
 * Checks the prompts near the bottom of the screen and the Ok button, which wait for one answer.
 * Keys and clicks are queued with the later_ calls before the prompt starts. An answer carries a
 * code for a permitted request or a character for an ordinary key; refused input beeps and the
 * wait goes on. What the user saw is read from snapshots, because the prompt row is blank again
 * after the return.
 */
#include "ui/prompts.h"

#include <gtest/gtest.h>

#include <string>

#include "box_fixture.h"
#include "ui/calculator_hook.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/requests.h"
#include "ui/windows.h"

namespace velkor {
namespace {

TEST_F(BoxTest, StatusPromptInBothForms) {
    // The row is filled with z first, to prove that the prompt blanks everything to the right of
    // its text.
    put_str(24, 1, role_attr(role::Normal), std::string(80, 'z'));
    // An empty text selects the standard space bar wording.
    status_prompt("");
    const std::string shown = "Strike SPACE BAR to continue . . .";
    EXPECT_EQ(screen.row_text(24), shown + std::string(80 - shown.size(), ' '));
    // The wording is 34 characters long, so column 35 is the cell just after it. It holds the fill
    // character, which row_text() gives as a space, with the blink bit 0x80 set.
    EXPECT_EQ(shadow_screen().chars[ScreenImage::index(24, 35)], kBackgroundFill);
    EXPECT_EQ(screen.attrs(24, 35, 1), std::vector<std::uint8_t>{static_cast<std::uint8_t>(
                                           role_attr(role::BlinkHighlight) | 0x80)});
    EXPECT_EQ(screen.attrs(24, 1, 1), std::vector<std::uint8_t>{role_attr(role::Highlight)});

    status_prompt_above("Press a key");
    EXPECT_EQ(screen.text(23, 1, 18), " Press a key . . .");
}

TEST_F(BoxTest, WaitKeyPromptCodes) {
    struct Case {
        std::vector<int> keys;  // scan codes for values above 255, else characters
        int permissions;
        int code, ch, beeps;
    };
    // Adding 256 keeps scan codes apart from characters in one list; the loop takes it off again.
    const int del = 256 + key::Del, ins = 256 + key::Ins, f1 = 256 + key::F1, f2 = 256 + key::F2;
    // Enter answers with code 0 and character 0, while a letter or the space bar returns itself.
    // F2 neither answers nor beeps, so the wait goes on to the q.
    const Case cases[] = {
        {{'a'}, 0, 0, 'a', 0},
        {{'\r'}, 0, 0, 0, 0},
        {{'\t'}, kRequestBackup, kRequestBackup, 0, 0},
        {{'\x1b'}, kRequestEscape, kRequestEscape, 0, 0},
        {{del}, kRequestDelete, kRequestDelete, 0, 0},
        {{ins}, kRequestInsert, kRequestInsert, 0, 0},
        {{f1}, kRequestHelp, kRequestHelp, 0, 0},
        // Refused requests beep and the wait goes on.
        {{'\x1b', '\t', del, ins, ' '}, 0, 0, ' ', 4},
        {{f2, 'q'}, 0, 0, 'q', 0},
    };
    for (const Case& c : cases) {
        const int beeps = screen.beeps();
        for (int k : c.keys)
            k > 255 ? later_scan(k - 256) : later_char(static_cast<char>(k));
        const PromptAnswer answer = wait_key_prompt("Which one", c.permissions);
        EXPECT_EQ(answer.code, c.code) << c.keys[0];
        EXPECT_EQ(answer.ch, c.ch) << c.keys[0];
        EXPECT_EQ(screen.beeps() - beeps, c.beeps) << c.keys[0];
        EXPECT_EQ(screen.row_text(24), std::string(80, ' '));
    }
    EXPECT_NE(first_snapshot().row(24).find("Which one . . ."), std::string::npos);
}

int prompt_calculator_runs = 0;

TEST_F(BoxTest, F2AtAKeyPromptRunsTheCalculatorAndWaitsOn) {
    const CalculatorRunner old = set_calculator([] { ++prompt_calculator_runs; });
    prompt_calculator_runs = 0;
    later_scan(key::F2);
    later_char('q');
    EXPECT_EQ(press_space_to_continue().ch, 'q');
    set_calculator(old);
    EXPECT_EQ(prompt_calculator_runs, 1);
    EXPECT_EQ(screen.beeps(), 0);
}

// With no permissions at all, F1 opens an Error box instead of returning. Enter closes that box,
// and k then answers the prompt.
TEST_F(BoxTest, HelpWithoutAnyPermissionIsRefused) {
    later_scan(key::F1);
    later_char('\r');  // closes the Error box
    later_char('k');
    EXPECT_EQ(wait_key_prompt("Go", 0).ch, 'k');
    bool shown = false;
    // Any snapshot with the message will do, so the test does not depend on how many waits came
    // before it.
    for (const Snapshot& shot : snapshots())
        shown = shown || shot.find_row("Sorry, no help available here.") > 0;
    EXPECT_TRUE(shown);
}

TEST_F(BoxTest, HelpListsThePermittedRequestsAndActsOnTheChoice) {
    later_scan(key::F1);
    later_char('\x1b');  // chosen in the option window: it becomes the next key
    // F1 is handled inside the prompt, as kRequestHelp is not among the permissions; with it, the
    // request would go back to the caller.
    EXPECT_EQ(wait_key_prompt("Go", kRequestEscape | kRequestCalculator).code, kRequestEscape);
    // Snapshot 0 is the prompt itself, snapshot 1 the option window opened over it.
    EXPECT_GT(snapshots().at(1).find_row(" OPTIONS "), 0);
}

TEST_F(BoxTest, PressSpaceToContinueAllowsEsc) {
    later_char('\x1b');
    EXPECT_EQ(press_space_to_continue().code, kRequestEscape);
    later_char(' ');
    EXPECT_EQ(press_space_to_continue().code, 0);
    EXPECT_NE(first_snapshot().row(24).find("Strike SPACE BAR to continue"), std::string::npos);
}

TEST_F(BoxTest, WaitOkButtonEndsOnlyOnOkOrSpace) {
    const int w = open_window(5, 10, 11, 40, true);
    later_char('x');    // beeps
    later_click(3, 3);  // beside the button: beeps
    later_char('\r');   // the default Ok button
    // The row counts within the window: 5 + 8 - 1 puts the label on screen row 12. Column -1 asks
    // for centring.
    wait_ok_button(w, 8, -1);
    EXPECT_EQ(screen.beeps(), 2);
    // Centred in the window: inner columns 11 to 50, the button 8 wide around column 30.
    const Snapshot& shot = first_snapshot();
    EXPECT_EQ(shot.row(12).substr(25, 8), "\xBA  Ok  \xBA");
    // No gadget may outlive the wait, or later clicks there could still hit it.
    EXPECT_EQ(gadget_at(12, 30), 0);
    EXPECT_EQ(gadget_at(3, 3), 0);

    // Without a window the position is that of the screen, so a click in column 12 hits the button
    // placed at column 10.
    later_click(20, 12);
    wait_ok_button(0, 20, 10);
    later_char(' ');
    wait_ok_button(0, 20, -1);
    EXPECT_EQ(screen.beeps(), 2);
    close_window(w, true);
}

}  // namespace
}  // namespace velkor
