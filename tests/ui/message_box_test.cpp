#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "box_fixture.h"
#include "context/messages.h"
#include "ui/alerts.h"
#include "ui/box_front_end.h"
#include "ui/calculator_hook.h"
#include "ui/frames.h"
#include "ui/windows.h"

namespace velkor {
namespace {

constexpr char kTopLeft = '\xD5', kTopRight = '\xB8';

TEST_F(BoxTest, OneButtonBoxIs35WideWithTheButtonCentred) {
    const std::string before = screen.row_text(14);
    later_char('\r');
    EXPECT_EQ(message_box(0, "", "Ten chars!", {"%D Ok "}), 0);
    const Snapshot& shot = first_snapshot();
    // Inner width 35 from column 23; frame rows 10 to 16.
    EXPECT_EQ(shot.row(10)[21], kTopLeft);
    EXPECT_EQ(shot.row(10)[57], kTopRight);
    EXPECT_EQ(shot.row(11).substr(22, 35),
              std::string(12, ' ') + "Ten chars!" + std::string(13, ' '));
    EXPECT_EQ(shot.attr(11, 35), role_attr(role::CurrentField));
    // The button, columns 36 to 43: 13 columns to its left, 14 to its right.
    EXPECT_EQ(shot.row(13).substr(35, 8), "\xC9" + std::string(6, '\xCD') + "\xBB");
    EXPECT_EQ(shot.row(14).substr(35, 8), "\xBA  Ok  \xBA");
    EXPECT_EQ(shot.row(16)[21], '\xD4');
    // Closed: the screen is as it was, no button is left.
    EXPECT_EQ(screen.row_text(14), before);
    EXPECT_EQ(gadget_at(14, 38), 0);
    EXPECT_EQ(window_count(), 0);
}

TEST_F(BoxTest, SpaceBarOrClickChoosesTheOnlyButton) {
    later_char(' ');
    EXPECT_EQ(message_box(0, " T ", "x", {" Ok "}), 0);
    // With a title the message starts on the second row: button label on row 14.
    later_click(14, 39);
    EXPECT_EQ(message_box(0, " T ", "x", {" Ok "}), 0);
    EXPECT_EQ(screen.beeps(), 0);
}

TEST_F(BoxTest, LayoutOfTitleLinesAndButtons) {
    // Two lines (a newline breaks the short message), a title, three buttons.
    later_char('\x1b');
    const int chosen =
        message_box(kBoxAtRow2, " Title ", "First\nSecond", {"%DSave", "Skip", "%ECancel"});
    EXPECT_EQ(chosen, 2);
    const Snapshot& shot = first_snapshot();
    // Labels 8 + 8 + 10 wide, plus 2 each: 32, so the box is 35 wide.
    EXPECT_EQ(shot.row(2)[21], kTopLeft);
    EXPECT_NE(shot.row(2).find(" Title "), std::string::npos);
    EXPECT_NE(shot.row(4).find("First"), std::string::npos);
    EXPECT_NE(shot.row(5).find("Second"), std::string::npos);
    // gap (35 - 26) / 3 = 3; first button at (35 - 6 - 26) / 2 + 1 = 2.
    EXPECT_EQ(shot.row(8).substr(23, 34), "\xBA Save \xBA   \xB3 Skip \xB3   \xB3 Cancel \xB3  ");
    // Hot keys S and K.
    EXPECT_EQ(shot.attr(8, 26), role_attr(role::HotKey));
    EXPECT_EQ(shot.attr(8, 38), role_attr(role::HotKey));
    EXPECT_EQ(shot.row(10)[21], '\xD4');
}

TEST_F(BoxTest, LongWordIsCutAndWideMessagesWrapToTheScreen) {
    later_char('\r');
    message_box(0, "", std::string(50, 'w'), {"%D Ok "});
    const Snapshot& shot = first_snapshot();
    const int top = 10;  // 2 lines: height 6, frame from row 9
    EXPECT_EQ(shot.row(top).substr(23, 33), std::string(33, 'w'));
    EXPECT_EQ(shot.row(top + 1).substr(23, 33),
              std::string(8, ' ') + std::string(17, 'w') + std::string(8, ' '));

    snapshots().clear();
    later_char('\r');
    message_box(kBoxScreenWidth | kBoxAtBottom, "", std::string(60, 'a') + " end", {"%D Ok "});
    const Snapshot& wide = snapshots().front();
    // The 64-character line fits in a 66-wide box, whose frame ends on row 24.
    EXPECT_EQ(wide.row(24)[6], '\xD4');
    EXPECT_EQ(wide.row(19).substr(7, 66), " " + std::string(60, 'a') + " end ");
}

TEST_F(BoxTest, KeysThatChooseNothingBeep) {
    later_type("q");     // no such hot key
    later_char('\t');    // no backup button
    later_scan(60);      // F2: no calculator installed, and no beep
    later_char('\x1b');  // no Escape button
    later_char(' ');     // two buttons: the space bar is no answer
    later_char('b');
    EXPECT_EQ(message_box(0, "", "Pick", {"%DAlpha", "Beta"}), 1);
    EXPECT_EQ(screen.beeps(), 4);
}

int box_calculator_runs = 0;

// The calculator works on the bottom row; the box gets its row back.
TEST_F(BoxTest, F2RunsTheCalculatorAndChoosesNothing) {
    const CalculatorRunner old = set_calculator([] {
        ++box_calculator_runs;
        put_str(25, 1, 0x07, "EXPRSN: 2+2");
    });
    box_calculator_runs = 0;
    later_scan(key::F2);
    later_char('b');
    EXPECT_EQ(message_box(0, "", "Pick", {"%DAlpha", "Beta"}), 1);
    set_calculator(old);
    EXPECT_EQ(box_calculator_runs, 1);
    EXPECT_EQ(screen.beeps(), 0);
    EXPECT_EQ(screen.text(25, 1, 11), std::string(11, ' '));
}

// With every save buffer taken, the box cannot open its window; the warning
// about that has no room either, and nothing loops.
TEST_F(BoxTest, NoRoomForTheWindowShowsNothingAndReturns) {
    BoxFrontEnd boxes;
    FrontEnd* const old = set_front_end(&boxes);
    const int caller = add_button(22, 40, kGadgetActive | kGadgetDefault, "Run", 0, record);
    std::vector<int> windows;
    while (const int w = open_window(1, 1, 1 + 2 * static_cast<int>(windows.size()), 1, false))
        windows.push_back(w);
    EXPECT_EQ(message_box(0, "", "Hello", {"%D Ok "}), kBoxNotShown);
    EXPECT_FALSE(ask_yes_no(0, "Go on?", kAskCancel).yes);
    show_error("Lost");
    set_front_end(old);
    EXPECT_TRUE(snapshots().empty());
    EXPECT_EQ(gadget_at(22, 40), caller);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        close_window(*it, false);
}

TEST_F(BoxTest, YesNoAnswers) {
    struct Case {
        const char* keys;  // typed when the box waits; "A" stands for Alt-Y
        int flags, options;
        bool yes;
        int code;
        int beeps;
    };
    const Case cases[] = {
        {"y", 0, 0, true, 0, 0},
        {"Y", 0, 0, true, 0, 0},
        {"A", 0, 0, true, 0, 0},
        {"n", kAskYesDefault, 0, false, 0, 0},
        {"\r", kAskYesDefault, 0, true, 0, 0},
        {"\r", 0, 0, false, 0, 0},
        {"\x1bn", kAskYesDefault, 0, false, 0, 1},  // Esc without Cancel beeps
        {"\x1b", 0, kAskBackup | kAskCancel, false, kAnswerCancel, 0},
        {"\t", 0, kAskBackup | kAskCancel, false, kAnswerBackup, 0},
        {"c", 0, kAskCancel, false, kAnswerCancel, 0},
        {"b", 0, kAskBackup, false, kAnswerBackup, 0},
    };
    for (const Case& c : cases) {
        const int beeps = screen.beeps();
        for (const char* k = c.keys; *k; ++k)
            *k == 'A' ? later_alt('y') : later_char(*k);
        const YesNoAnswer answer = ask_yes_no(c.flags, "Go on?", c.options);
        EXPECT_EQ(answer.yes, c.yes) << c.keys;
        EXPECT_EQ(answer.code, c.code) << c.keys;
        EXPECT_EQ(screen.beeps() - beeps, c.beeps) << c.keys;
    }
}

}  // namespace
}  // namespace velkor
