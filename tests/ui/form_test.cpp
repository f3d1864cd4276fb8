/*
 * Exercises the form engine on a test screen: cursor movement, editing, checks, choice lists,
 * buttons, drawing and slot handling. Most tests build a five-field form, queue a script of keys
 * and mouse clicks, then call run(), which opens the form, lets it consume the script until a
 * button ends it, and closes it. The checks and hooks report through the global seen, which the
 * fixture clears before each test. Go stores the current field there, so finished_at tells where
 * the script left the cursor. Tests of layout and slots call open_form and close_form themselves
 * and read the screen in between.
 */
#include "ui/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "support/menu_test_support.h"
#include "support/screen_harness.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::ScreenHarness;
using testing::SnapshotOnF2;

// The test form's frame: top row 3, left column 5; fields count from there.
constexpr int kTop = 3;
constexpr int kLeft = 5;
// Indexes into Form::fields, so the order must match the field list built in test_form().
enum { kAlpha, kBeta, kGamma, kDelta, kOmega };

// What the checks and hooks of a test saw.
struct Seen {
    std::vector<int> reasons;  // of the Delta check
    std::vector<bool> list_hook_calls;
    // Stays -1 until Go runs, which lets a test tell a cancelled form from one completed on Alpha
    // (0).
    int finished_at = -1;
};
// Global because the checks and hooks are plain functions that receive the form but no test
// context.
Seen seen;

// Refuses text that starts with "bad": "badly" is refused, "not bad" passes. The reason is
// recorded before the verdict, so refused attempts count in seen.reasons too.
bool delta_check(Form& form, int reason) {
    seen.reasons.push_back(reason);
    return form.fields[kDelta].value.rfind("bad", 0) != 0;
}
bool refuse_yearly(Form& form, int) { return form.fields[kGamma].value != "Yearly"; }
bool alpha_not_empty(Form& form, int) { return !form.fields[kAlpha].value.empty(); }
// Records both the opening and the closing call but pastes only on opening, so the recorded list
// shows whether the form also closed the list.
void paste_on_open(Form& form, int, bool open) {
    seen.list_hook_calls.push_back(open);
    if (open) form_paste(form, "Pasted");
}
// The cursor's field is saved before the form is completed. Tests read it to learn where their
// keys led.
bool go(Form& form) {
    seen.finished_at = form.current;
    form_complete(form);
    return true;
}
// Button action that declines: it neither completes nor cancels the form, and returns false to say
// so.
bool refuse(Form&) { return false; }

// Row and column are relative to the form. A negative column gives the column where the value
// starts, with the label ending just before it.
FormField field(const char* label, int row, int column) {
    FormField f;
    f.label = label;
    f.row = row;
    f.column = column;
    f.width = 8;
    return f;
}

// Alpha and Beta on row 1, Gamma (three choices) on row 2, Delta on row 3
// with its label right-aligned to column 30, Omega on row 4. The links run
// in order and wrap around.
Form test_form() {
    Form form;
    form.title = " Test Form ";
    form.top = kTop;
    form.left = kLeft;
    form.height = 10;
    form.width = 60;
    form.fields = {field("Alpha", 1, 1), field("Beta", 1, 30), field("Gamma", 2, 1),
                   field("Delta", 3, -30), field("Omega", 4, 1)};
    form.fields[kGamma].choices = {"Monthly", "Weekly", "Yearly"};
    form.fields[kDelta].check = delta_check;
    const int count = static_cast<int>(form.fields.size());
    // Adding count before the modulo keeps the first index from going negative: with five fields,
    // field 0 gets previous (0 + 5 - 1) % 5 = 4, and field 4 gets next 5 % 5 = 0.
    for (int i = 0; i < count; ++i) {
        form.fields[static_cast<size_t>(i)].previous = (i + count - 1) % count;
        form.fields[static_cast<size_t>(i)].next = (i + 1) % count;
    }
    // Tests address these by position: 0 is Go, 1 is List, 2 is Quit. List and Quit have no action
    // of their own and work through their button kind.
    form.buttons = {
        {"Go", go, kButtonGo}, {"List", nullptr, kButtonList}, {"Quit", nullptr, kButtonQuit}};
    return form;
}

// Gives each test a fresh screen, an empty key script and a cleared seen. The pause hook outlives
// a test, so the destructor puts the earlier one back.
class FormTest : public ::testing::Test {
  protected:
    // The empty pause hook keeps waits from slowing the tests. Colours are applied in the body,
    // once the screen member exists.
    FormTest() : keys(screen), old_pause_(set_pause_hook([](int) {})) {
        apply_colour_set(1);
        seen = Seen{};
    }
    ~FormTest() override { set_pause_hook(old_pause_); }

    // Opens the form, runs it until a button completes it and closes it.
    void run(Form& form) {
        // The slot is all that run_form gets, yet edits show up in the caller's form, so that
        // object must stay alive and in place until close_form.
        const int slot = open_form(form);
        // A fatal failure here leaves only run(), not the calling test, whose later expectations
        // are still evaluated.
        ASSERT_NE(slot, 0);
        bool done = false;
        run_form(slot, done);
        close_form(slot);
    }

    // Must stay declared before keys, which is constructed from it; members are initialised in
    // declaration order.
    ScreenHarness screen;
    LateInput keys;
    PauseHook old_pause_;
};

void press_all(LateInput& keys, const std::vector<int>& presses) {
    for (int k : presses)
        keys.press(k);
}

// Each case starts on Alpha, plays its moves and presses Alt-G, so Go reports the field reached.
// Tab, Shift-Tab, Left and Right follow the links; Up and Down go by row. With active_count 4
// Omega is hidden, and Shift-Tab from Alpha passes over it to Delta.
TEST_F(FormTest, MovementKeysFollowLinksRowsAndTheActiveCount) {
    const struct {
        std::vector<int> presses;
        int active_count;  // 0: every field
        int expected;
    } cases[] = {
        {{}, 0, kAlpha},
        {{key::Tab}, 0, kBeta},
        {{key::Tab, key::Tab, key::Right}, 0, kDelta},
        {{key::ShiftTab}, 0, kOmega},
        {{key::ShiftTab}, 4, kDelta},  // the link leads to the hidden field
        {{key::Left, key::Left}, 0, kDelta},
        {{key::Tab, key::Down}, 0, kGamma},
        {{key::Down, key::Down}, 0, kDelta},
        {{key::Down, key::Down, key::Down}, 4, kAlpha},  // below the last row: the first field
        {{key::Up}, 0, kOmega},                          // above the first row: the last field
        {{key::Up}, 4, kDelta},
        {{key::Down, key::Up}, 0, kAlpha},  // nearest value column on the row above
        {{key::End}, 4, kDelta},
        {{key::PgDn}, 0, kOmega},
        {{key::Tab, key::Tab, key::Home}, 0, kAlpha},
        {{key::Tab, key::PgUp}, 0, kAlpha},
        {{key::Down, key::Down, key::Tab}, 4, kAlpha},
    };
    for (const auto& c : cases) {
        Form form = test_form();
        form.active_count = c.active_count;
        press_all(keys, c.presses);
        keys.alt('g');
        run(form);
        EXPECT_EQ(seen.finished_at, c.expected) << "case ending at " << c.expected;
        EXPECT_FALSE(form.cancelled);
    }
}

// No Alt-G is queued: the form can end only if Enter itself works Go. The empty value shows that
// Enter did not alter the field.
TEST_F(FormTest, EnterOnTheLastFieldPressesGo) {
    Form form = test_form();
    keys.press(key::End);
    keys.press(key::Enter);
    run(form);
    EXPECT_EQ(seen.finished_at, kOmega);
    EXPECT_EQ(form.fields[kOmega].value, "");
}

// With "hello" in Alpha, Enter then "x" gives "x" by default, but "hellox" with kFieldKeepText,
// which makes typing append. The second Enter accepts the edit and moves on, so Go reports Beta.
TEST_F(FormTest, TypingReplacesOrEditsTheValueAndMovesOn) {
    const struct {
        int flags;
        bool enter_first;  // Enter, then typing; else typing over the field
        const char* typed;
        const char* expected;
    } cases[] = {
        {kFieldActive, false, "abc", "abc"},
        {kFieldActive, true, "x", "x"},  // the text is untouched until typing replaces it
        {kFieldActive | kFieldKeepText, true, "x", "hellox"},
    };
    for (const auto& c : cases) {
        Form form = test_form();
        form.fields[kAlpha].value = "hello";
        form.fields[kAlpha].flags = c.flags;
        if (c.enter_first) keys.press(key::Enter);
        keys.type(c.typed);
        keys.press(key::Enter);
        keys.alt('g');
        run(form);
        EXPECT_EQ(form.fields[kAlpha].value, c.expected);
        EXPECT_EQ(seen.finished_at, kBeta) << "an accepted edit moves to the next field";
    }
}

// Two Downs lead from Alpha through Gamma to Delta. The first Enter is refused and the F2 snapshot
// catches "bad" still in the field; three Backspaces clear it before "ok" is typed.
TEST_F(FormTest, ARefusedValueKeepsTheEditorOpenWithTheTypedText) {
    SnapshotOnF2 shots;
    Form form = test_form();
    keys.press(key::Down);
    keys.press(key::Down);
    keys.type("bad");
    keys.press(key::Enter);
    keys.press(key::F2);  // the editor is open again
    for (int i = 0; i < 3; ++i)
        keys.press(key::Backspace);
    keys.type("ok");
    keys.press(key::Enter);
    keys.alt('g');
    run(form);
    ASSERT_EQ(SnapshotOnF2::count(), 1);
    // Delta's value starts at form column 30, which is screen column 35, or string index 34 =
    // kLeft + 29. The field is 8 wide, so "bad" is followed by five blanks.
    EXPECT_EQ(SnapshotOnF2::row(0, kTop + 3).substr(kLeft + 29, 8), "bad     ");
    EXPECT_EQ(form.fields[kDelta].value, "ok");
    // One accept check for "bad" and one for "ok"; moving onto and off the field adds none without
    // the entering or leaving flags.
    EXPECT_EQ(seen.reasons, (std::vector<int>{kCheckAccept, kCheckAccept}));
    EXPECT_EQ(seen.finished_at, kOmega);
}

// While Alpha is empty both Tab and Down are held back, yet Go still completes the form. Once "x"
// is accepted the same check lets the cursor go on to Beta.
TEST_F(FormTest, ALeavingCheckHoldsTheCursorUntilItAccepts) {
    Form form = test_form();
    form.fields[kAlpha].flags |= kFieldCheckLeaving;
    form.fields[kAlpha].check = alpha_not_empty;
    keys.press(key::Tab);
    keys.press(key::Down);
    keys.alt('g');
    run(form);
    EXPECT_EQ(seen.finished_at, kAlpha);

    keys.type("x");
    keys.press(key::Enter);
    keys.alt('g');
    run(form);
    EXPECT_EQ(seen.finished_at, kBeta);
}

// End goes to Omega and Up arrives on Delta, giving exactly one entering check. Pressing Go on the
// unedited field adds no accept check.
TEST_F(FormTest, EnteringCheckRunsWhenTheCursorArrives) {
    Form form = test_form();
    form.fields[kDelta].flags |= kFieldCheckEntering;
    keys.press(key::End);
    keys.press(key::Up);  // Delta
    keys.alt('g');
    run(form);
    EXPECT_EQ(seen.reasons, std::vector<int>{kCheckEntering});
}

// Gamma starts as "Mon", which is not one of the choices, so an untouched value cannot be mistaken
// for a picked "Monthly". A taken choice moves on to Delta; a refused or abandoned one stays on
// Gamma.
TEST_F(FormTest, ChoiceWindowReplacesTheValueUnlessRefusedOrLeftUnchanged) {
    const struct {
        int open_key;  // Ctrl-L, or 0 for the List button
        const char* answer;
        bool refuse_yearly;
        const char* value;
        int finished_at;
    } cases[] = {
        {key::CtrlL, "w", false, "Weekly", kDelta},
        {0, "y", false, "Yearly", kDelta},
        {key::CtrlL, "y", true, "Mon", kGamma},      // refused: the previous text is back
        {key::CtrlL, "\x1b", false, "Mon", kGamma},  // "no change"
    };
    for (const auto& c : cases) {
        Form form = test_form();
        form.fields[kGamma].value = "Mon";
        if (c.refuse_yearly) form.fields[kGamma].check = refuse_yearly;
        keys.press(key::Down);
        if (c.open_key) {
            keys.press(c.open_key);
        } else {
            keys.alt('l');
        }
        keys.type(c.answer);
        keys.alt('g');
        run(form);
        EXPECT_EQ(form.fields[kGamma].value, c.value) << c.answer;
        EXPECT_EQ(seen.finished_at, c.finished_at) << c.answer;
    }
}

TEST_F(FormTest, ListButtonAnswersOnlyOnFieldsWithChoices) {
    Form form = test_form();
    // Beeps are compared with a count taken before the run, so only the increase matters.
    const int beeps = screen.beeps();
    keys.alt('l');  // Alpha has no choices: no button takes the key
    keys.alt('g');
    run(form);
    EXPECT_EQ(seen.finished_at, kAlpha);
    EXPECT_GT(screen.beeps(), beeps);
}

// Beta has no choices, so the hook alone makes List answer here. The pasted text becomes the value
// and the cursor moves on to Gamma, which triggers the closing call with false.
TEST_F(FormTest, ListHookPastesAndIsClosedWhenTheCursorMoves) {
    Form form = test_form();
    form.fields[kBeta].list_hook = paste_on_open;
    keys.press(key::Tab);
    keys.alt('l');
    keys.alt('g');
    run(form);
    EXPECT_EQ(form.fields[kBeta].value, "Pasted");
    EXPECT_EQ(seen.finished_at, kGamma);
    EXPECT_EQ(seen.list_hook_calls, (std::vector<bool>{true, false}));
}

TEST_F(FormTest, EscPressesQuitAndARefusingQuitBeeps) {
    Form form = test_form();
    keys.press(key::Esc);
    run(form);
    EXPECT_TRUE(form.cancelled);

    Form stubborn = test_form();
    // Replaces Quit's built-in behaviour with an action that declines, so Esc must beep and leave
    // the form running for the Alt-G that follows.
    stubborn.buttons[2].action = refuse;
    const int beeps = screen.beeps();
    keys.press(key::Esc);
    keys.alt('g');
    run(stubborn);
    EXPECT_FALSE(stubborn.cancelled);
    EXPECT_EQ(seen.finished_at, kAlpha);
    EXPECT_GT(screen.beeps(), beeps);
}

// The "x" has already replaced "hello" in the editor when Esc is pressed. Answering "y" brings the
// old text back, and the cursor does not move on as it would after an accepted edit.
TEST_F(FormTest, EscInAChangedFieldAsksBeforeRestoringTheText) {
    Form form = test_form();
    form.fields[kAlpha].value = "hello";
    keys.press(key::Enter);
    keys.type("x");
    keys.press(key::Esc);
    keys.type("y");  // "Cancel edit and restore original contents?"
    keys.alt('g');
    run(form);
    EXPECT_EQ(form.fields[kAlpha].value, "hello");
    EXPECT_EQ(seen.finished_at, kAlpha) << "a cancelled edit stays on its field";
}

// Shift-Tab drops "zz" and follows the link back to Alpha. Unlike Esc, it asks no question, so the
// script holds no answer for one.
TEST_F(FormTest, ShiftTabWhileEditingLeavesTheFieldUnchanged) {
    Form form = test_form();
    form.fields[kBeta].value = "keep";
    keys.press(key::Tab);
    keys.press(key::Enter);
    keys.type("zz");
    keys.press(key::ShiftTab);
    keys.alt('g');
    run(form);
    EXPECT_EQ(form.fields[kBeta].value, "keep");
    EXPECT_EQ(seen.finished_at, kAlpha);
}

TEST_F(FormTest, ClicksMoveToAFieldAndEditTheCurrentOne) {
    Form form = test_form();
    form.active_count = 4;
    const int beta_row = kTop + 1;
    // First column of Beta's value: the label starts at form column 30 and "Beta: " takes 6
    // columns, giving screen column 41.
    const int beta_col = kLeft + 30 + 6;
    // Aimed at where Omega's value would start; as active_count is 4, the click must hit nothing
    // and leave the cursor where it is.
    keys.click(kTop + 4, kLeft + 1 + 7);  // the hidden Omega
    keys.click(beta_row, beta_col);
    keys.click(beta_row, beta_col + 2);
    keys.type("zz");
    keys.press(key::Enter);
    keys.alt('g');
    run(form);
    EXPECT_EQ(form.fields[kBeta].value, "zz");
    EXPECT_EQ(seen.finished_at, kGamma);
}

// With active_while_editing set, Go first accepts the typed "new" and then acts, while Quit
// cancels the form and leaves "old" in place.
TEST_F(FormTest, AButtonPressedWhileEditingActsOnTheAcceptedEditButQuitDropsIt) {
    const struct {
        int button;
        char hot_key;
        const char* value;
        bool cancelled;
    } cases[] = {{0, 'g', "new", false}, {2, 'q', "old", true}};
    for (const auto& c : cases) {
        Form form = test_form();
        form.buttons[static_cast<size_t>(c.button)].active_while_editing = true;
        form.fields[kAlpha].value = "old";
        keys.press(key::Enter);
        keys.type("new");
        keys.alt(c.hot_key);
        run(form);
        EXPECT_EQ(form.fields[kAlpha].value, c.value) << c.hot_key;
        EXPECT_EQ(form.cancelled, c.cancelled) << c.hot_key;
    }

    // A refused text keeps the editor open and Go unpressed.
    Form refusing = test_form();
    refusing.buttons[0].active_while_editing = true;
    keys.press(key::Down);
    keys.press(key::Down);
    keys.type("bad");
    keys.alt('g');
    for (int i = 0; i < 3; ++i)
        keys.press(key::Backspace);
    keys.type("ok");
    keys.alt('g');
    // Clears what the loop above recorded. The keys are merely queued at this point, so nothing of
    // this run is lost.
    seen = Seen{};
    run(refusing);
    EXPECT_EQ(refusing.fields[kDelta].value, "ok");
    // Two checks show that the first Alt-G did try to accept "bad"; the refusal kept Go from
    // running, and the second Alt-G accepted "ok".
    EXPECT_EQ(seen.reasons, (std::vector<int>{kCheckAccept, kCheckAccept}));
    // A button pressed during an edit acts with the cursor still on that field, whereas Enter
    // would have moved on to Omega.
    EXPECT_EQ(seen.finished_at, kDelta);
}

// The refused "bad" must not become the text that cancelling restores: after the editor reopens,
// Esc and "y" still lead back to "fine".
TEST_F(FormTest, ARefusedValueCanBeCancelledBackToTheValueBeforeTheEdit) {
    Form form = test_form();
    form.fields[kDelta].value = "fine";
    keys.press(key::Down);
    keys.press(key::Down);
    keys.type("bad");
    keys.press(key::Enter);  // refused: the editor opens again
    keys.press(key::Esc);
    keys.type("y");  // "Cancel edit and restore original contents?"
    keys.alt('g');
    run(form);
    EXPECT_EQ(form.fields[kDelta].value, "fine");
    EXPECT_EQ(seen.finished_at, kDelta);
    EXPECT_TRUE(screen.report_texts().empty());
}

TEST_F(FormTest, OptionsWindowMovesToTheEndsOrCancels) {
    const struct {
        const char* chosen;
        int finished_at;
        bool cancelled;
    } cases[] = {{"e", kOmega, false}, {"h", kAlpha, false}, {"q", -1, true}};
    for (const auto& c : cases) {
        Form form = test_form();
        // Starts between the ends, so that both "e" and "h" have to move the cursor to pass.
        form.current = kBeta;
        keys.press(key::Help);
        keys.type(c.chosen);
        // Choosing "q" already ends the form, so an extra Alt-G would be left unread in the input.
        if (!c.cancelled) keys.alt('g');
        run(form);
        EXPECT_EQ(seen.finished_at, c.finished_at) << c.chosen;
        EXPECT_EQ(form.cancelled, c.cancelled) << c.chosen;
        // Without this reset the "q" case would see the field stored by the case before it instead
        // of -1.
        seen = Seen{};
    }
}

TEST_F(FormTest, ButtonStylesPlaceTheButtons) {
    // The screen row and column of each caption (centred in its button), for
    // the three styles.
    const struct {
        int style;
        int rows[3];
        // Captions start two columns into their buttons. On the second row the widths 6, 8 and 8
        // with single gaps fill 24 columns up to column 60, so the buttons start at 37, 44 and 53
        // and the captions at 39, 46 and 55. Only "Go" in an 8-wide button sits three in: 53 + 3 =
        // 56.
        int columns[3];
    } cases[] = {
        // Down the right side, three rows apart, all 8 wide ("List" + 4), ending
        // at the inner right edge.
        {kButtonsDownRight, {kTop + 2, kTop + 5, kTop + 8}, {kLeft + 56, kLeft + 55, kLeft + 55}},
        // Along the bottom inner row: gap (60 - 22) / 3 = 12, first at (60 - 24 - 22) / 2 + 1.
        {kButtonsAlongBottom, {kTop + 9, kTop + 9, kTop + 9}, {kLeft + 10, kLeft + 28, kLeft + 48}},
        // Right-aligned on the second row, a column apart: 6 + 1 + 8 + 1 + 8.
        {kButtonsSecondRow, {kTop + 2, kTop + 2, kTop + 2}, {kLeft + 39, kLeft + 46, kLeft + 55}},
    };
    for (const auto& c : cases) {
        Form form = test_form();
        form.button_style = c.style;
        const int slot = open_form(form);
        ASSERT_NE(slot, 0);
        const char* captions[] = {"Go", "List", "Quit"};
        for (int b = 0; b < 3; ++b) {
            const std::string row = screen.row_text(c.rows[b]);
            const size_t at = row.find(captions[b]);
            // Non-fatal on purpose in effect: a missing caption is reported while the loop still
            // reaches close_form.
            EXPECT_NE(at, std::string::npos) << c.style << " " << captions[b];
            // find() counts from 0 and screen columns from 1, hence the + 1.
            EXPECT_EQ(static_cast<int>(at) + 1, c.columns[b]) << c.style << " " << captions[b];
        }
        close_form(slot);
    }
}

TEST_F(FormTest, DrawsTitleLabelsValuesAndTheCurrentField) {
    SnapshotOnF2 shots;
    Form form = test_form();
    form.active_count = 4;
    form.fields[kBeta].value = "two";
    keys.press(key::F2);
    keys.alt('g');
    run(form);
    ASSERT_EQ(SnapshotOnF2::count(), 1);
    const std::string title_row = SnapshotOnF2::row(0, kTop);
    const size_t title = title_row.find(" Test Form ");
    ASSERT_NE(title, std::string::npos);
    // The title is 11 characters with its blanks, centred over 60 columns: (60 - 11) / 2 = 24, so
    // it starts at screen column 30.
    EXPECT_EQ(static_cast<int>(title) + 1, kLeft + 1 + (60 - 11) / 2);
    const std::string row1 = SnapshotOnF2::row(0, kTop + 1);
    EXPECT_EQ(row1.substr(kLeft, 7), "Alpha: ");
    EXPECT_EQ(row1.substr(kLeft + 29, 6 + 8), "Beta: two     ");
    EXPECT_EQ(SnapshotOnF2::row(0, kTop + 3).substr(kLeft + 30 - 8, 7), "Delta: ")
        << "a negative column right-aligns the label before the value";
    // find_row gives 0 for text that is not on the screen; screen rows count from 1.
    EXPECT_EQ(SnapshotOnF2::find_row(0, "Omega"), 0) << "hidden fields are not drawn";
    // Column kLeft + 8 is the first of Alpha's value, the current field; kLeft + 37 below lies
    // inside Beta's.
    EXPECT_EQ(SnapshotOnF2::attr(0, kTop + 1, kLeft + 8), role_attr(role::CurrentField));
    EXPECT_EQ(SnapshotOnF2::attr(0, kTop + 1, kLeft + 37), role_attr(role::Field));
    for (const char* caption : {"Go", "List", "Quit"})
        EXPECT_NE(SnapshotOnF2::find_row(0, caption), 0) << caption;
}

// Where the display shows no colours the colour choice gives way to the
// monochrome set: the current field bright, the others normal, not all alike.
TEST_F(FormTest, OnAColourlessDisplayTheCurrentFieldStandsOutInMonochrome) {
    EXPECT_EQ(screen.display().background(), 0x0b);  // set 1's normal text
    screen.display().set_colours(false);
    // The fixture applied the set while colours were on, so it has to be applied again for the
    // monochrome choice to take effect.
    apply_colour_set(1);
    EXPECT_EQ(screen.display().background(), kMonoNormal);
    SnapshotOnF2 shots;
    Form form = test_form();
    form.fields[kBeta].value = "two";
    keys.press(key::F2);
    keys.alt('g');
    run(form);
    ASSERT_EQ(SnapshotOnF2::count(), 1);
    EXPECT_EQ(SnapshotOnF2::attr(0, kTop + 1, kLeft + 8), kMonoBright);
    EXPECT_EQ(SnapshotOnF2::attr(0, kTop + 1, kLeft + 37), kMonoNormal);
}

// With three fields left, Omega's cursor falls back to Gamma, the last one still active. The
// screen is read without run_form, so the change of count must redraw by itself.
TEST_F(FormTest, HidingTrailingFieldsMovesTheCursorOffThem) {
    Form form = test_form();
    form.current = kOmega;
    const int slot = open_form(form);
    ASSERT_NE(slot, 0);
    form_set_active_count(form, 3);
    EXPECT_EQ(form.current, kGamma);
    EXPECT_EQ(screen.find_row("Delta"), 0);
    form_set_active_count(form, 5);
    EXPECT_NE(screen.find_row("Omega"), 0);
    close_form(slot);
    EXPECT_EQ(screen.find_row("Alpha"), 0) << "closing restores the background";
}

TEST_F(FormTest, AnUnframedFormCountsFromItsCornerAndPutsBackWhatItCovered) {
    // Fills the row the field will cover, so the final comparison can show that closing put back
    // what was there.
    put_str(6, 1, role_attr(role::Normal), std::string(80, '#'));
    Form form;
    form.framed = false;
    form.flags = kFormActive | kFormSaveBackground;
    form.top = 5;
    form.left = 10;
    form.height = 3;
    form.width = 30;
    form.fields = {field("Name", 2, 1)};
    const int slot = open_form(form);
    ASSERT_NE(slot, 0);
    // Without a frame the corner itself is row 1, column 1: 5 + 2 - 1 = 6 and 10 + 1 - 1 = 10. In
    // a framed form the same field would lie one further down and right.
    EXPECT_EQ(screen.text(6, 10, 6), "Name: ") << "row 2, column 1 of the form";
    close_form(slot);
    EXPECT_EQ(screen.row_text(6), std::string(80, '#'));
}

TEST_F(FormTest, AtMostFourFormsAreOpen) {
    // Sized up front so that no form moves in memory while it is open.
    std::vector<Form> forms(5, Form{});
    std::vector<int> slots;
    for (int i = 0; i < 5; ++i) {
        forms[static_cast<size_t>(i)].fields = {field("F", 1, 1)};
        forms[static_cast<size_t>(i)].top = 2 + i;
        forms[static_cast<size_t>(i)].height = 2;
        forms[static_cast<size_t>(i)].width = 20;
        slots.push_back(open_form(forms[static_cast<size_t>(i)]));
    }
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 0}));
    // Closes the newest first, as the forms overlap on screen, and skips the fifth, which got no
    // slot.
    for (int i = 3; i >= 0; --i)
        close_form(slots[static_cast<size_t>(i)]);
}

}  // namespace
}  // namespace velkor
