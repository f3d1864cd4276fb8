/*
 * Checks how raw keystrokes and mouse events become the keys that get_key returns, and in what
 * order waiting input is read. Each test puts input into a ScreenHarness or the key queue, reads
 * it back with get_key or mouse_state, and compares the result and often the number of beeps.
 * Pushed keys come out first, then queued keys, then typed ones. Hooks and the Num Lock state
 * outlive a harness, so the tests that change them put the old value back.
 */
#include <gtest/gtest.h>

#include "platform/keystrokes.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using testing::ScreenHarness;

struct StrokeCase {
    Keystroke stroke;
    int key_class;
    int ch;
    int beeps;  // 1 when the key is refused and get_key reads on
};

// Each PC keystroke and the key get_key makes of it. A refused keystroke is
// followed by the character 'z', which get_key then returns.
TEST(GetKey, KeystrokesBecomeKeyClasses) {
    // Keystrokes with character 0 are told apart by their scan code. Scan code 59 is F1 and comes
    // back as Help, 68 is F10 and acts as Esc, and 113 is Alt-F10, nine after Alt-F1. Letters
    // pressed with Alt are returned in upper case whichever case was given.
    const StrokeCase cases[] = {
        {keystroke_for_char('a'), key::Char, 'a', 0},
        {keystroke_for_char(0x82), key::Char, 0x82, 0},
        {keystroke_for_char(165), key::Char165, 0, 0},
        {keystroke_for_char(13), key::Enter, 0, 0},
        {keystroke_for_char(9), key::Tab, 0, 0},
        {keystroke_for_char(27), key::Esc, 0, 0},
        {keystroke_for_char(12), key::CtrlL, 0, 0},
        {backspace_keystroke(), key::Backspace, 0, 0},
        {ctrl_backspace_keystroke(), key::CtrlBackspace, 0, 0},
        {Keystroke{0, 15}, key::ShiftTab, 0, 0},
        {Keystroke{0, 59}, key::Help, 0, 0},
        {Keystroke{0, 60}, key::F2, 0, 0},
        {Keystroke{0, 68}, key::Esc, 0, 0},
        {Keystroke{0, 84}, key::ShiftF1, 0, 0},
        {Keystroke{0, 113}, key::AltF1 + 9, 0, 0},
        {Keystroke{0, 115}, key::CtrlLeft, 0, 0},
        {Keystroke{0, 116}, key::CtrlRight, 0, 0},
        {alt_keystroke_for_char('y'), key::Button, 'Y', 0},
        {alt_keystroke_for_char('M'), key::Button, 'M', 0},
        {keystroke_for_char(3), key::Char, 'z', 1},        // Ctrl-C
        {keystroke_for_char(26), key::Char, 'z', 1},       // Ctrl-Z
        {Keystroke{0, 119}, key::Char, 'z', 1},            // Ctrl-Home
        {alt_keystroke_for_char('1'), key::Char, 'z', 1},  // Alt-1
        {Keystroke{0, 0}, key::Char, 'z', 1},              // no PC key
        {Keystroke{0, 133}, key::Char, 'z', 1},            // F11
    };
    for (const StrokeCase& c : cases) {
        // A new harness for each case starts the beep count at 0 and leaves no input over from the
        // case before.
        ScreenHarness screen;
        screen.keystroke(c.stroke);
        if (c.beeps) screen.type("z");
        const Key key = get_key(false);
        // The casts print the codes as numbers, since many of them are not printable characters.
        EXPECT_EQ(key.key_class, c.key_class) << int(c.stroke.ch) << "/" << int(c.stroke.scan);
        EXPECT_EQ(key.ch, c.ch) << int(c.stroke.ch) << "/" << int(c.stroke.scan);
        EXPECT_EQ(screen.beeps(), c.beeps) << int(c.stroke.ch) << "/" << int(c.stroke.scan);
    }
}

TEST(GetKey, CtrlPStartsTheScreenPrintAndIsOtherwiseIgnored) {
    ScreenHarness screen;
    // Static so that the hook can be a lambda without captures and still count. It is set to 0
    // again below in case the test is repeated in one process.
    static int prints = 0;
    prints = 0;
    ScreenPrintHook old = set_screen_print_hook([] { ++prints; });
    screen.ctrl('p');
    screen.type("q");
    EXPECT_EQ(get_key(false).ch, 'q');
    EXPECT_EQ(prints, 1);
    // Ctrl-P is skipped silently, unlike the refused keystrokes, which beep.
    EXPECT_EQ(screen.beeps(), 0);
    set_screen_print_hook(old);
}

TEST(KeyQueue, QueuedKeysComeFirstAndPushedOnesBeforeThem) {
    ScreenHarness screen;
    screen.type("k");
    queue_key(key::Char, 'a');
    // A key with class 0 and character 0 is not queued: the read after 'a' returns the next key,
    // Help.
    queue_key(0, 0);
    queue_key(key::F1, 0);
    push_key(key::Char, 'b');
    EXPECT_TRUE(key_available());
    EXPECT_EQ(get_key(false).ch, 'b');
    EXPECT_EQ(get_key(false).ch, 'a');
    EXPECT_EQ(get_key(false).key_class, key::Help);
    EXPECT_EQ(get_key(false).ch, 'k');
}

TEST(KeyQueue, FullQueueDropsTheOldestOnQueueAndTheNewOnPush) {
    ScreenHarness screen;
    for (int i = 0; i < kKeyQueueSize; ++i)
        queue_key(key::Char, i + 1);
    EXPECT_EQ(screen.beeps(), 0);
    // The queue holds 1 to kKeyQueueSize, so adding 200 drops the 1. The push of 201 then finds it
    // full again and is itself dropped. Both losses beep, and reading gives 2, 3 and so on up to
    // kKeyQueueSize, then 200.
    queue_key(key::Char, 200);
    EXPECT_EQ(screen.beeps(), 1);
    push_key(key::Char, 201);
    EXPECT_EQ(screen.beeps(), 2);
    EXPECT_EQ(get_key(false).ch, 2);
    for (int i = 3; i <= kKeyQueueSize; ++i)
        ASSERT_EQ(get_key(false).ch, i);
    EXPECT_EQ(get_key(false).ch, 200);
}

TEST(KeyQueue, FlushDropsQueuedAndTypedKeys) {
    ScreenHarness screen;
    queue_key(key::Char, 'a');
    screen.type("bc");
    flush_keys();
    EXPECT_FALSE(key_available());
    // The display's own event list must be empty too, otherwise "bc" would turn up at a later
    // read.
    EXPECT_EQ(screen.display().pending_events(), 0);
}

TEST(Mouse, RightButtonAsksForHelpAndLeftIsEnterUnlessButtonsListen) {
    ScreenHarness screen;
    screen.click(5, 5, kMouseRight);
    EXPECT_EQ(get_key(false).key_class, key::Help);
    screen.click(5, 5);
    EXPECT_EQ(get_key(false).key_class, key::Enter);
    // set_mouse_mode returns the mode it replaces, so this line also checks that a new screen
    // starts with kMouseShowPointer.
    EXPECT_EQ(set_mouse_mode(kMouseButtonsListen), kMouseShowPointer);
    // No push button listens here, so the click beeps and the next key counts.
    screen.click(5, 5);
    screen.type("x");
    EXPECT_EQ(get_key(false).ch, 'x');
    EXPECT_EQ(screen.beeps(), 1);
}

TEST(Mouse, StateFollowsPressDragAndRelease) {
    ScreenHarness screen;
    screen.mouse_down(3, 4);
    screen.mouse_move(6, 7);
    // Read after both events and without a get_key in between, so the state has to reflect the
    // drag to (6, 7) and not the press at (3, 4).
    MouseState state = mouse_state();
    EXPECT_EQ(state.buttons, kMouseLeft);
    // Packs both coordinates into one number: 6 * 100 + 7 = 607.
    EXPECT_EQ(state.row * 100 + state.col, 607);
    screen.mouse_up(6, 8);
    state = mouse_state();
    EXPECT_EQ(state.buttons, 0);
    EXPECT_EQ(state.col, 8);
}

TEST(LockIndicator, ShowsTheProgramsNumLockState) {
    ScreenHarness screen;
    const bool old = set_num_lock(true);
    show_lock_indicator();
    // The indicator takes up the last six columns, 75 to 80, of the bottom row.
    EXPECT_EQ(screen.text(25, 75, 6), "lc 123");
    set_num_lock(false);
    show_lock_indicator();
    EXPECT_EQ(screen.text(25, 75, 6), "lc <->");
    set_num_lock(old);
}

}  // namespace
}  // namespace velkor
