/*
 * Drives the preferences form from start to finish with scripted keys. Each test queues its whole
 * key sequence first and then calls user_preferences, or quit_request in the last test, which
 * works through the queue and returns once the form has been left; so a sequence has to end by
 * closing the form, for instance with Alt-S, Alt-U or Esc. Results are read from the global
 * preferences, the unsaved flag, the list of reports and the file in the working directory.
 */
#include "setup/preferences_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "preference_fixture.h"
#include "settings/preference_items.h"
#include "shell/quit.h"
#include "support/menu_test_support.h"
#include "support/screen_harness.h"
#include "ui/colours.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::SnapshotOnF2;

// The form on the headless screen; reports go to the preference fixture's
// list (no boxes), questions are answered through `keys`.
class PreferencesFormTest : public PreferencesTest {
  protected:
    // The pause hook and the colour set outlive a test, so the destructor puts both back; the
    // empty hook makes pauses return at once.
    PreferencesFormTest() : keys(screen), old_pause_(set_pause_hook([](int) {})) {}
    ~PreferencesFormTest() override {
        set_pause_hook(old_pause_);
        apply_colour_set(0);
    }

    // Each item in use takes one line, so the count tells how many items were saved: 11 without a
    // custom printer, 17 with one, 19 with wide mode on too.
    static int config_lines() {
        const std::string text = read_config();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    static bool reported(const std::string& text) {
        return std::find(reports().begin(), reports().end(), text) != reports().end();
    }
    void down(int count) {
        for (int i = 0; i < count; ++i)
            keys.press(key::Tab);
    }

    // Declared before keys, which is constructed from it.
    testing::ScreenHarness screen;
    LateInput keys;
    PauseHook old_pause_;
};

TEST_F(PreferencesFormTest, WideModeOffShrinksACustomPrinterTo17Items) {
    Preferences& p = preferences();
    p.printer_type = PrinterType::Custom;
    p.wide_mode = true;
    keys.press(key::End);  // 132-col off string, the 19th item
    keys.press(key::Up);
    keys.press(key::Up);  // 132-col Mode
    // Turning the mode off takes the two string items away: 19 - 2 = 17 lines in the file.
    keys.type("n");
    keys.press(key::Enter);
    keys.alt('s');
    user_preferences();
    EXPECT_FALSE(p.wide_mode);
    EXPECT_EQ(config_lines(), 17);
    EXPECT_FALSE(preferences_unsaved());
}

TEST_F(PreferencesFormTest, PrinterTypeChosenFromTheListChangesTheItemsShown) {
    const struct {
        char choice;
        PrinterType type;
        int lines;
    } cases[] = {{'c', PrinterType::Custom, 17}, {'a', PrinterType::DaisyWheel, 11}};
    for (const auto& c : cases) {
        // Neither case picks Dot Matrix, so a choice that had no effect would fail the check.
        preferences().printer_type = PrinterType::DotMatrix;
        down(static_cast<int>(PrefItem::PrinterKind));
        keys.alt('l');
        keys.type(std::string(1, c.choice));
        keys.alt('s');
        user_preferences();
        EXPECT_EQ(preferences().printer_type, c.type) << c.choice;
        EXPECT_EQ(config_lines(), c.lines) << c.choice;
    }
}

TEST_F(PreferencesFormTest, ARefusedColourKeepsTheOldColours) {
    SnapshotOnF2 shots;
    keys.type("9");
    keys.press(key::Enter);
    keys.press(key::F2);  // the editor, open again on the "9"
    keys.press(key::Backspace);
    keys.type("2");
    keys.press(key::Enter);
    keys.press(key::F2);  // the form, drawn anew in colour set 2
    keys.alt('u');
    user_preferences();
    EXPECT_TRUE(reported("Please enter a number between 0 and 3 inclusive."));
    ASSERT_EQ(SnapshotOnF2::count(), 2);
    // The form has left set 2 active, so each set is applied in turn just to read the frame
    // attribute it gives.
    apply_colour_set(0);
    const std::uint8_t mono_frame = role_attr(role::Frame);
    apply_colour_set(2);
    const std::uint8_t set2_frame = role_attr(role::Frame);
    const int title_row = SnapshotOnF2::find_row(0, " User Preferences ");
    ASSERT_NE(title_row, 0);
    EXPECT_EQ(SnapshotOnF2::attr(0, title_row, 1), mono_frame);
    EXPECT_EQ(SnapshotOnF2::attr(1, title_row, 1), set2_frame);
    EXPECT_EQ(preferences().color_choice, 2);
    EXPECT_TRUE(preferences_unsaved()) << "Use keeps changes without saving them";
}

TEST_F(PreferencesFormTest, FieldChecksRefuseOrCorrectBadInput) {
    const struct {
        PrefItem item;
        const char* typed;
        const char* fixed;  // typed after the refusal, or nothing when accepted
        const char* message;
        const char* shown;
    } cases[] = {
        {PrefItem::ForceUniqueCategory, "x", "n",
         "Please enter at least the first letter of 'Yes' or 'No'.", "No "},
        {PrefItem::IndentColumns, "-3", "", "Numbers less than 0 are not permitted.", "0"},
        {PrefItem::LinesPerPage, "-5", "", "Numbers less than 0 are not permitted.", "1"},
    };
    for (const auto& c : cases) {
        preferences() = Preferences{};
        preferences().printer_type = PrinterType::Custom;  // every printer item shown
        // Two cases expect the same message; without the clearing, the one for '-3' would satisfy
        // the check for '-5'.
        reports().clear();
        down(static_cast<int>(c.item));
        keys.type(c.typed);
        keys.press(key::Enter);
        // A refused entry stays in the editor, so it is erased character by character before the
        // good one is typed. The two negative numbers are instead corrected on the spot, to 0 and
        // 1, and need no further keys.
        if (*c.fixed) {
            for (size_t i = 0; i < std::string(c.typed).size(); ++i)
                keys.press(key::Backspace);
            keys.type(c.fixed);
            keys.press(key::Enter);
        }
        keys.alt('u');
        user_preferences();
        EXPECT_TRUE(reported(c.message)) << c.typed;
        EXPECT_EQ(shown_text(static_cast<int>(c.item)), c.shown) << c.typed;
    }
}

TEST_F(PreferencesFormTest, QuitAfterAChangeAsksBeforeDiscarding) {
    const struct {
        const char* answer;
        bool force_unique;
        bool unsaved;
    } cases[] = {{"y", true, false}, {"n", false, true}};
    for (const auto& c : cases) {
        preferences() = Preferences{};
        preferences_unsaved() = false;
        down(1);
        keys.type("n");
        keys.press(key::Enter);
        keys.press(key::Esc);
        keys.type(c.answer);  // "Discard all changes?"
        // Answering no returns to the form with the change still in it, so another key is needed
        // to leave.
        if (c.answer[0] == 'n') keys.alt('u');
        user_preferences();
        EXPECT_EQ(preferences().force_unique_category, c.force_unique) << c.answer;
        EXPECT_EQ(preferences_unsaved(), c.unsaved) << c.answer;
    }
}

TEST_F(PreferencesFormTest, RestoreReadsTheFileAgain) {
    preferences().automatic_occasions = true;
    ASSERT_TRUE(save_preferences());
    // Memory now differs from the file, so a true value afterwards has to come from disk.
    preferences().automatic_occasions = false;
    preferences_unsaved() = true;
    keys.alt('r');
    keys.type("y");        // "Restore preferences from VELKOR.CFG disk file?"
    keys.press(key::Esc);  // unchanged since: Quit leaves at once
    user_preferences();
    EXPECT_TRUE(preferences().automatic_occasions);
    EXPECT_FALSE(preferences_unsaved());
}

TEST_F(PreferencesFormTest, ASaveThatFailsKeepsTheFormOpenAndTheChangesUnsaved) {
    std::filesystem::create_directory(kPreferencesFileName);  // no file can take its place
    down(1);
    keys.type("n");
    keys.press(key::Enter);
    keys.alt('s');
    keys.alt('u');  // still in the form
    user_preferences();
    EXPECT_TRUE(reported("Unable to open VELKOR.CFG file for updating."));
    EXPECT_FALSE(preferences().force_unique_category);
    EXPECT_TRUE(preferences_unsaved());
}

TEST_F(PreferencesFormTest, ExitWithUnusedChangesRunsTheFormUntilTheyAreSaved) {
    // Records the process end instead of letting it happen, so quit_request returns and the status
    // can be checked.
    testing::RecordedExit exit;
    preferences_unsaved() = true;
    keys.type("n");          // "Do you want to abandon new VELKOR preferences?"
    keys.press(key::Enter);  // the note about "Save"
    keys.alt('s');
    quit_request();
    EXPECT_FALSE(preferences_unsaved());
    EXPECT_EQ(config_lines(), 11);
    EXPECT_EQ(testing::RecordedExit::status(), 0);
}

}  // namespace
}  // namespace velkor
