/*
 * Runs the field editor on a test screen with scripted keys and mouse events, and checks the text,
 * request and cursor position it returns. edit_field does not come back until the edit ends, so a
 * test queues its input first and then calls run_edit. To act or look while an editor is open, a
 * test puts an action in on_f3 and scripts an F3 key. Keys meant for a box or window that drops
 * typed-ahead input go through type_later instead. Editors can nest, and a paste goes to the
 * innermost one.
 */
#include "ui/field_editor.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "platform/keystrokes.h"
#include "support/screen_harness.h"
#include "ui/calculator_hook.h"
#include "ui/colours.h"
#include "ui/edit_levels.h"
#include "ui/keys.h"
#include "ui/requests.h"

namespace velkor {
namespace {

using testing::ScreenHarness;

constexpr int kRow = 10;
constexpr int kCol = 20;

// The key hook of a test: F3 runs the action given, so that a test can look
// at the screen or paste while the editor runs.
std::function<void()> on_f3;
// Returning false leaves the key to the editor, as happens to F3 itself when no action is set.
bool test_hook(int key_class) {
    if (key_class != key::F3 || !on_f3) return false;
    on_f3();
    return true;
}

struct Edit {
    std::string text;
    int request = -1;
    int end = 0;
};

// Takes the spec by value, so the place and hook set here do not reach the caller's copy. The
// script must hold a key that ends the edit.
Edit run_edit(FieldSpec field_spec) {
    field_spec.row = kRow;
    field_spec.column = kCol;
    field_spec.key_hook = test_hook;
    Edit result;
    result.end = edit_field(field_spec, result.text, result.request);
    return result;
}

// The text counts as untouched at first: the first character typed replaces it, unless a cursor
// key came before. A field from text_field below is edited in place from the start. Cursor
// positions count from 1.
FieldSpec amount_field(const std::string& initial, int cursor) {
    FieldSpec field_spec;
    field_spec.initial = initial;
    field_spec.cursor = cursor;
    field_spec.text_field = false;
    field_spec.width = 10;
    return field_spec;
}

FieldSpec text_field(const std::string& text, int cursor, int width = 20) {
    FieldSpec field_spec;
    field_spec.default_text = text;
    field_spec.cursor = cursor;
    field_spec.width = width;
    return field_spec;
}

// Keys that arrive only once the scripted ones are used up, such as the
// answer to a box that first discards typed-ahead keys.
std::deque<Keystroke> later_keys;
InputEvent next_later_key() {
    InputEvent event;
    event.kind = InputKind::Key;
    // An unscripted wait fails the test and is answered with Esc, since the front of an empty
    // queue must not be read.
    if (later_keys.empty()) {
        ADD_FAILURE() << "the program waited for input the test did not script";
        event.key = Keystroke{27, 1};
    } else {
        event.key = later_keys.front();
        later_keys.pop_front();
    }
    return event;
}

class FieldEditorTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The actions capture locals of the test by reference, so one left in place would refer to
        // variables that are gone.
        on_f3 = nullptr;
        // Keys left over would otherwise answer a box in the next test.
        later_keys.clear();
    }
    void type_later(std::string_view text) {
        // The display calls the hook once its own events are used up, so these keys cannot be
        // dropped together with the typed-ahead ones.
        screen.display().set_exhausted_hook(next_later_key);
        for (char c : text)
            later_keys.push_back(keystroke_for_char(static_cast<unsigned char>(c)));
    }
    ScreenHarness screen;
};

TEST_F(FieldEditorTest, UntouchedFieldIsReplacedByTheFirstCharacter) {
    std::string shown;
    std::vector<std::uint8_t> attrs;
    on_f3 = [&] {
        shown = screen.text(kRow, kCol, 10);
        attrs = screen.attrs(kRow, kCol, 10);
    };
    // F3 comes before the digit, so the action sees the old text still in place, filled out to the
    // width with underscores.
    screen.press(key::F3);
    screen.type("5");
    screen.press(key::Enter);
    Edit edit = run_edit(amount_field("12.50", 1));
    EXPECT_EQ(shown, "12.50_____");
    EXPECT_EQ(attrs, std::vector<std::uint8_t>(10, role_attr(role::CurrentField)));
    EXPECT_EQ(edit.text, "5");
    EXPECT_EQ(edit.request, kRequestNone);
    // One past the only character, as positions count from 1.
    EXPECT_EQ(edit.end, 2);
}

TEST_F(FieldEditorTest, CursorKeyKeepsTheUntouchedText) {
    // The cursor is already past the five characters and cannot move, but the key still marks the
    // text as one to keep, so the 5 is appended.
    screen.press(key::Right);
    screen.type("5");
    screen.press(key::Enter);
    EXPECT_EQ(run_edit(amount_field("12.50", 6)).text, "12.505");
}

TEST_F(FieldEditorTest, EditingKeys) {
    struct Case {
        const char* name;
        std::string text;
        int cursor;
        std::vector<Key> keys;
        std::string result;
    };
    const Key ch_x{key::Char, 'x'};
    // End goes behind the last character that is not blank, so the two trailing blanks stay behind
    // the x. Ins puts in a blank at the cursor and the x then pushes it on. Two Ctrl-Left from
    // position 14 stop at 9 and then at 5, the start of "two". Ctrl-Backspace leaves "one ", and
    // after Home character 165 puts the deleted "two" in front.
    const Case cases[] = {
        {"insert in the middle", "abcd", 3, {ch_x}, "abxcd"},
        {"Home and End", "ab  cd  ", 3, {{key::Home, 0}, ch_x, {key::End, 0}, ch_x}, "xab  cdx  "},
        {"Backspace", "abcd", 3, {{key::Backspace, 0}}, "acd"},
        {"Del", "abcd", 2, {{key::Del, 0}}, "acd"},
        {"Ins makes room at the cursor", "abcd", 2, {{key::Ins, 0}, ch_x}, "ax bcd"},
        {"Ctrl-Left to word starts",
         "one two three",
         14,
         {{key::CtrlLeft, 0}, {key::CtrlLeft, 0}, ch_x},
         "one xtwo three"},
        {"Ctrl-Right to the next word",
         "one two three",
         1,
         {{key::CtrlRight, 0}, ch_x},
         "one xtwo three"},
        {"Ctrl-Backspace deletes a word, 165 types it back",
         "one two",
         8,
         {{key::CtrlBackspace, 0}, {key::Home, 0}, {key::Char, 165}},
         "twoone "},
        {"Left stops at the start", "ab", 1, {{key::Left, 0}, ch_x}, "xab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Key& k : c.keys) {
            // Characters go through type and other keys through press, because a key class alone
            // does not say which character is meant.
            if (k.key_class == key::Char) {
                screen.type(std::string(1, static_cast<char>(k.ch)));
            } else {
                screen.press(k.key_class);
            }
        }
        screen.press(key::Enter);
        EXPECT_EQ(run_edit(text_field(c.text, c.cursor)).text, c.result);
        EXPECT_TRUE(screen.reports().empty());
    }
}

TEST_F(FieldEditorTest, DelAtTheEndBeepsAndDropsTypedAhead) {
    screen.press(key::Del);
    screen.type("zz");
    // The refused Del drops "zz" as well as an Enter typed ahead, so the Enter has to arrive
    // later.
    type_later("\r");
    const int beeps = screen.beeps();
    EXPECT_EQ(run_edit(text_field("ab", 3)).text, "ab");
    EXPECT_EQ(screen.beeps(), beeps + 1);
}

TEST_F(FieldEditorTest, FullFieldRefusesAnotherCharacter) {
    screen.type("x");
    screen.press(key::Enter);
    const std::string full(20, 'a');
    // Position 21 lies behind the last of the 20 characters, where another one would need a place
    // of its own.
    EXPECT_EQ(run_edit(text_field(full, 21)).text, full);
    EXPECT_EQ(screen.report_texts(), std::vector<std::string>{"Too many characters."});
}

TEST_F(FieldEditorTest, NumericFieldFiltersAndCleansUp) {
    screen.type("a$1,234.50");
    screen.press(key::Enter);
    FieldSpec field_spec = amount_field("", 1);
    std::string upper;
    std::string text;
    int request = -1;
    field_spec.row = kRow;
    field_spec.column = kCol;
    // Called directly, because run_edit does not pass the last argument. The letter is refused
    // with a report; the dollar sign and comma are accepted while typing and appear in that last
    // string, but are removed from the text.
    edit_field(field_spec, text, request, &upper);
    EXPECT_EQ(text, "1234.50");
    EXPECT_EQ(upper, "$1,234.50");
    EXPECT_EQ(screen.report_texts(), std::vector<std::string>{"Only numeric characters allowed."});
}

TEST_F(FieldEditorTest, EscInAnUnchangedField) {
    screen.press(key::Esc);
    // The refused Esc leaves the editor running, so an Enter is needed to end it. The second half
    // permits escape and needs none.
    screen.press(key::Enter);
    EXPECT_EQ(run_edit(text_field("abc", 1)).request, kRequestNone);
    EXPECT_EQ(screen.report_texts(), std::vector<std::string>{"Escape request not available now."});

    screen.clear_reports();
    screen.press(key::Esc);
    FieldSpec field_spec = text_field("abc", 1);
    field_spec.permissions = kRequestEscape;
    EXPECT_EQ(run_edit(field_spec).request, kRequestEscape);
    EXPECT_TRUE(screen.reports().empty());
}

TEST_F(FieldEditorTest, EscAfterAChangeAsksBeforeRestoring) {
    // The box drops the keys typed ahead; its answer comes after.
    screen.type("x");
    screen.press(key::Esc);
    // "n" answers the box and keeps the change; the Enter then ends the edit.
    type_later("n\r");
    Edit kept = run_edit(text_field("abc", 4));
    EXPECT_EQ(kept.request, kRequestNone);
    EXPECT_EQ(kept.text, "abcx");

    screen.type("x");
    screen.press(key::Esc);
    // "y" ends the edit by itself and brings back the old text.
    type_later("y");
    Edit cancelled = run_edit(text_field("abc", 4));
    EXPECT_EQ(cancelled.request, kRequestCancelRestore);
    EXPECT_EQ(cancelled.text, "abc");
    // find_row gives 0 for text that is not on the screen, so the box has been removed.
    EXPECT_EQ(screen.find_row("Cancel edit and restore original contents?"), 0);

    // A caller that permits escape gets it, changed text and all.
    screen.type("x");
    screen.press(key::Esc);
    FieldSpec field_spec = text_field("abc", 4);
    field_spec.permissions = kRequestEscape;
    Edit escaped = run_edit(field_spec);
    EXPECT_EQ(escaped.request, kRequestEscape);
    EXPECT_EQ(escaped.text, "abcx");
}

TEST_F(FieldEditorTest, RequestsGoThroughThePermissions) {
    struct Case {
        const char* name;
        int key_class;
        int permissions;
        int request;
        const char* warning;
        bool key_handed_on;
    };
    // Tab shows how one key depends on the permissions: it ends the edit as a backup request, is
    // handed on to the caller, or is refused with a warning while the edit goes on.
    const Case cases[] = {
        {"Tab as backup", key::Tab, kRequestBackup, kRequestBackup, nullptr, false},
        {"Tab handed on", key::Tab, kRequestKeyHandedOn, kRequestKeyHandedOn, nullptr, true},
        {"Tab refused", key::Tab, 0, kRequestNone, "Backup request not available now.", false},
        {"Shift-Tab handed on", key::ShiftTab, kRequestKeyHandedOn, kRequestKeyHandedOn, nullptr,
         true},
        {"list", key::CtrlL, kRequestList, kRequestList, nullptr, false},
        {"list refused", key::CtrlL, 0, kRequestNone, "List request not available now.", false},
        {"Down handed on", key::Down, kRequestUpDown, kRequestUpDown, nullptr, true},
        {"help by the caller", key::Help, kRequestHelp, kRequestHelp, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.clear_reports();
        screen.press(c.key_class);
        // A refused request does not end the edit, so the script has to.
        if (c.request == kRequestNone) screen.press(key::Enter);
        FieldSpec field_spec = text_field("abc", 1);
        field_spec.permissions = c.permissions;
        EXPECT_EQ(run_edit(field_spec).request, c.request);
        if (c.warning) {
            EXPECT_EQ(screen.report_texts(), std::vector<std::string>{c.warning});
        } else {
            EXPECT_TRUE(screen.reports().empty());
        }
        if (c.key_handed_on) {
            // A key handed on is still there to be read by the caller after the editor has
            // returned.
            EXPECT_EQ(get_key(false).key_class, c.key_class);
        }
    }
}

TEST_F(FieldEditorTest, RefusedKeysBeep) {
    // None of these is permitted here. They beep without a warning text, unlike the refused Tab
    // above.
    const int keys[] = {key::Up, key::ShiftTab, key::PgDn, key::F5};
    for (int k : keys)
        screen.press(k);
    screen.press(key::Enter);
    const int beeps = screen.beeps();
    EXPECT_EQ(run_edit(text_field("abc", 1)).text, "abc");
    EXPECT_EQ(screen.beeps(), beeps + 4);
}

TEST_F(FieldEditorTest, HelpWindowOffersTheEditingCommands) {
    // The window drops the keys typed ahead; the choice comes after.
    screen.press(key::Help);
    // "E" picks the move to the end of the text, so the x lands behind "ab" and before the blanks.
    type_later("Ex\r");
    EXPECT_EQ(run_edit(text_field("ab  ", 1)).text, "abx  ");

    // The drag marks the first two characters, and "D" in the window then deletes the marked
    // region, not just the character at the cursor.
    screen.mouse_down(kRow, kCol);
    screen.mouse_up(kRow, kCol + 1);
    screen.press(key::Help);
    type_later("D\r");
    EXPECT_EQ(run_edit(text_field("abcd", 1)).text, "cd");
}

TEST_F(FieldEditorTest, EscLeavesTheHelpWindowAndEscapesOnlyWherePermitted) {
    screen.press(key::Help);
    // The first key closes the window. As escape is not permitted, editing goes on without a
    // report and takes the x.
    type_later("\x1bx\r");
    const Edit kept = run_edit(text_field("ab", 3));
    EXPECT_EQ(kept.text, "abx");
    EXPECT_TRUE(screen.report_texts().empty());

    screen.press(key::Help);
    // Where escape is permitted, the same single key closes the window and ends the edit too.
    type_later("\x1b");
    FieldSpec escapable = text_field("ab", 3);
    escapable.permissions = kRequestEscape;
    EXPECT_EQ(run_edit(escapable).request, kRequestEscape);
}

TEST_F(FieldEditorTest, CurrentFieldDescribesTheInnermostEditor) {
    FieldState state;
    // No editor is open yet, so there is no field to describe.
    EXPECT_FALSE(current_field(false, state));
    bool active = false;
    on_f3 = [&] { active = current_field(true, state); };
    // Pressed on the second character and released on the third, which gives the two marked
    // characters expected below.
    screen.mouse_down(kRow, kCol + 1);
    screen.mouse_up(kRow, kCol + 2);
    screen.press(key::F3);
    screen.press(key::Enter);
    run_edit(text_field("abcd", 4, 12));
    EXPECT_TRUE(active);
    EXPECT_EQ(state.text, "abcd");
    EXPECT_EQ(state.width, 12);
    EXPECT_EQ(state.marked, 2);
}

TEST_F(FieldEditorTest, QueuedRequestKey) {
    // The hook pushes a key while the editor runs, and the editor reads it next. With the
    // permission it ends the edit as a request; without it, it costs one beep and the edit goes on
    // to the Enter.
    on_f3 = [] { push_key(6, 0); };
    screen.press(key::F3);
    FieldSpec field_spec = text_field("abc", 1);
    field_spec.permissions = kRequestQueued;
    EXPECT_EQ(run_edit(field_spec).request, kRequestQueued);

    screen.press(key::F3);
    screen.press(key::Enter);
    const int beeps = screen.beeps();
    EXPECT_EQ(run_edit(text_field("abc", 1)).request, kRequestNone);
    EXPECT_EQ(screen.beeps(), beeps + 1);
}

int calculator_runs = 0;

TEST_F(FieldEditorTest, F2OpensTheCalculator) {
    calculator_runs = 0;
    CalculatorRunner old = set_calculator([] { ++calculator_runs; });
    screen.press(key::F2);
    // The character typed after F2 still reaches the field, so the edit goes on once the
    // calculator returns.
    screen.type("1");
    screen.press(key::Enter);
    EXPECT_EQ(run_edit(text_field("", 1)).text, "1");
    EXPECT_EQ(calculator_runs, 1);
    // Put back so that later tests do not run this counter.
    set_calculator(old);
}

TEST_F(FieldEditorTest, BackspaceThatEmptiesEndsTheEditWithOption) {
    screen.press(key::Backspace);
    screen.press(key::Backspace);
    FieldSpec field_spec = text_field("ab", 3);
    // With this option the second Backspace, which removes the last character, ends the edit, so
    // no Enter is scripted.
    field_spec.options = kEndWhenEmptied;
    Edit edit = run_edit(field_spec);
    EXPECT_EQ(edit.text, "");
    EXPECT_EQ(edit.request, kRequestNone);
}

TEST_F(FieldEditorTest, PasteIsCutToTheWidth) {
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    // The key given with the paste is acted on after the text, so the edit ends without a scripted
    // Enter.
    on_f3 = [&] { paste_into_field(kPasteAppend, thirty, key::Enter); };
    screen.press(key::F3);
    Edit edit = run_edit(text_field("12345", 1));
    // Five of the 20 places are taken, so 15 of the 30 characters fit. They go behind the text
    // although the cursor is at 1, and the cursor ends at 21.
    EXPECT_EQ(edit.text, "12345" + thirty.substr(0, 15));
    EXPECT_EQ(edit.end, 21);
}

TEST_F(FieldEditorTest, PasteModes) {
    struct Case {
        int mode;
        std::string result;
    };
    const Case cases[] = {
        {kPasteReplace, "XY"}, {kPasteAppend, "abcdXY"}, {kPasteInsert, "abXYcd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // With 0 no key follows the paste, hence the Enter below. The cursor at 3 makes the
        // inserted text land between b and c.
        on_f3 = [&] { paste_into_field(c.mode, "XY", 0); };
        screen.press(key::F3);
        screen.press(key::Enter);
        EXPECT_EQ(run_edit(text_field("abcd", 3)).text, c.result);
    }
}

TEST_F(FieldEditorTest, PasteEmptiesAnUntouchedField) {
    // The paste counts as the first input, so even an append replaces the untouched amount, as
    // typing would.
    on_f3 = [&] { paste_into_field(kPasteAppend, "7", key::Enter); };
    screen.press(key::F3);
    EXPECT_EQ(run_edit(amount_field("12.50", 1)).text, "7");
}

TEST_F(FieldEditorTest, PasteWithoutAnEditorIsAnInternalError) {
    paste_into_field(kPasteReplace, "CASH", 0);
    EXPECT_EQ(screen.report_texts(),
              std::vector<std::string>{"Trying to paste: CASH. edit level = 0"});
}

TEST_F(FieldEditorTest, NestedEditorsPasteIntoTheInnermost) {
    Edit inner;
    int depth_inside = 0;
    // F3 in the outer editor opens the inner one; F3 there pastes into it.
    on_f3 = [&] {
        // Both editors share this action, and the number of open levels tells which one received
        // the F3. The second F3 pastes and ends the inner edit, so the remaining keys go to the
        // outer one.
        if (edit_level_count() == 1) {
            inner = run_edit(text_field("inner", 6));
        } else {
            depth_inside = edit_level_count();
            paste_into_field(kPasteAppend, "!", key::Enter);
        }
    };
    screen.press(key::F3);
    screen.press(key::F3);
    screen.type("?");  // the outer editor again
    screen.press(key::Enter);
    Edit outer = run_edit(text_field("outer", 6));
    EXPECT_EQ(depth_inside, 2);
    EXPECT_EQ(inner.text, "inner!");
    EXPECT_EQ(outer.text, "outer?");
    EXPECT_EQ(edit_level_count(), 0);
}

TEST_F(FieldEditorTest, AFifthLevelIsAnInternalError) {
    int opened = 0;
    on_f3 = [&] {
        // The outermost editor is level 1, so three F3 keys open levels 2 to 4 and the fourth asks
        // for a fifth, which is refused with a report. The counter keeps the action from opening
        // more.
        if (opened++ < 4) run_edit(text_field("", 1));
    };
    for (int i = 0; i < 4; ++i)
        screen.press(key::F3);
    for (int i = 0; i < 5; ++i)
        screen.press(key::Enter);
    run_edit(text_field("", 1));
    EXPECT_EQ(screen.report_texts(), std::vector<std::string>{"Too many edit levels."});
    EXPECT_EQ(edit_level_count(), 0);
}

TEST_F(FieldEditorTest, DraggingMarksARegionThatDelDeletes) {
    screen.mouse_down(kRow, kCol + 1);
    screen.mouse_move(kRow, kCol + 2);
    // Both ends belong to the region: from the second to the fourth character, so "bcd" goes.
    screen.mouse_up(kRow, kCol + 3);
    screen.press(key::Del);
    screen.press(key::Enter);
    EXPECT_EQ(run_edit(text_field("abcdef", 1)).text, "aef");
}

TEST_F(FieldEditorTest, ClickMovesTheCursor) {
    screen.click(kRow, kCol + 2);
    screen.type("x");
    screen.press(key::Enter);
    // The click puts the cursor on the third character, and the x goes in before it.
    EXPECT_EQ(run_edit(text_field("abcdef", 1)).text, "abxcdef");
}

TEST_F(FieldEditorTest, ReleaseOnAnotherRowMarksNothing) {
    screen.mouse_down(kRow, kCol + 1);
    screen.mouse_move(kRow, kCol + 3);
    // Released one row lower, so the drag is given up and the cursor stays at 1. Del then removes
    // a single character, the first.
    screen.mouse_up(kRow + 1, kCol + 4);
    screen.press(key::Del);
    screen.press(key::Enter);
    EXPECT_EQ(run_edit(text_field("abcdef", 1)).text, "bcdef");
}

TEST_F(FieldEditorTest, PromptAndHelpLineAreShownAndRemoved) {
    std::string prompt_row;
    std::string help_row;
    on_f3 = [&] {
        prompt_row = screen.text(kRow, kCol, 12);
        help_row = screen.row_text(24);
    };
    screen.press(key::F3);
    screen.press(key::Enter);
    FieldSpec field_spec = text_field("ab", 1, 5);
    field_spec.prompt = "Name: ";
    field_spec.help = "Type the name.";
    run_edit(field_spec);
    // The field starts right behind the six characters of the prompt, and its free places show as
    // blanks, not as the underscores of the amount field.
    EXPECT_EQ(prompt_row, "Name: ab    ");
    EXPECT_EQ(help_row.substr(0, 15), "Type the name. ");
    // The help line is cleared to blanks over its whole width when the edit ends.
    EXPECT_EQ(screen.row_text(24), std::string(80, ' '));
}

TEST_F(FieldEditorTest, PromptWindowHoldsTheField) {
    int title_row = 0;
    on_f3 = [&] { title_row = screen.find_row(" Date: "); };
    screen.press(key::F3);
    screen.press(key::Enter);
    FieldSpec field_spec = text_field("Jan 5", 1, 12);
    field_spec.options = kPromptWindow;
    field_spec.prompt = " Date: ";
    run_edit(field_spec);
    // The prompt becomes the title on the row above the field, which keeps its own row.
    EXPECT_EQ(title_row, kRow - 1);
    EXPECT_EQ(screen.find_row("Jan 5"), 0);  // the window is gone
}

TEST_F(FieldEditorTest, PromptFieldEditsTheBufferOrShowsTheSuggestion) {
    int request = -1;
    std::string buffer = "Smith";
    screen.type("s");
    screen.press(key::Enter);
    // The buffer is both input and result. As it is not empty, the suggestion is ignored and the s
    // is added to its text.
    prompt_field(kRow, kCol, "Name: ", 0, "Jones", buffer, true, 20, 0, "", nullptr, request);
    EXPECT_EQ(buffer, "Smiths");

    // With an empty buffer the suggestion is shown as untouched text, so the first character
    // replaces it.
    buffer.clear();
    screen.type("B");
    screen.press(key::Enter);
    prompt_field(kRow, kCol, "Name: ", 0, "Jones", buffer, true, 20, 0, "", nullptr, request);
    EXPECT_EQ(buffer, "B");
}

}  // namespace
}  // namespace velkor
