#include "ui/gadgets.h"

#include <gtest/gtest.h>

#include <string>

#include "gadget_fixture.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace velkor {
namespace {

using Attrs = std::vector<std::uint8_t>;

TEST_F(GadgetTest, ButtonIsFramedWithItsLabelCentredAndHotKeyLit) {
    const int save = add_button(10, 20, kGadgetActive, "Save", 0, record);
    const int help = add_button(10, -50, kGadgetActive | kGadgetDefault, "Help", 10, record);
    ASSERT_GT(save, 0);
    ASSERT_GT(help, 0);
    // Width 0 is the label plus 4: columns 20 to 27, rows 9 to 11.
    EXPECT_EQ(screen.text(9, 20, 8), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(screen.text(10, 20, 8), "\xB3 Save \xB3");
    EXPECT_EQ(screen.text(11, 20, 8), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
    const std::uint8_t normal = role_attr(role::Normal), hot = role_attr(role::HotKey);
    EXPECT_EQ(screen.attrs(10, 20, 8),
              (Attrs{normal, normal, hot, normal, normal, normal, normal, normal}));
    // Centred on column 50 (first column 50 - 11 / 2), double frame in the highlight role.
    EXPECT_EQ(screen.text(9, 45, 10), "\xC9" + std::string(8, '\xCD') + "\xBB");
    EXPECT_EQ(screen.text(10, 45, 10), "\xBA  Help  \xBA");
    EXPECT_EQ(screen.attrs(9, 45, 1), Attrs{role_attr(role::Highlight)});

    // Deactivated: the letter loses its colour and the default its frame.
    deactivate_gadget(help);
    EXPECT_EQ(screen.attrs(10, 48, 1), Attrs{normal});
    EXPECT_EQ(screen.text(9, 45, 1), "\xDA");
    activate_gadget(help);
    EXPECT_EQ(screen.attrs(10, 48, 1), Attrs{hot});
    set_default_gadget(save);
    EXPECT_EQ(screen.text(9, 20, 1), "\xC9");
    EXPECT_EQ(screen.text(9, 45, 1), "\xDA");
}

TEST_F(GadgetTest, HotKeysFollowTheLabelsAndOnlyActiveGadgetsAnswer) {
    const int save = add_button(5, 10, kGadgetActive, "Save", 0, record);
    const int skip = add_button(5, 20, kGadgetActive, "Skip", 0, record);
    const int first = add_button(5, 30, kGadgetActive | kGadgetFirstCharHotKey, "xRay", 0, record);
    EXPECT_TRUE(gadget_hot_key('K'));
    EXPECT_TRUE(gadget_hot_key('S'));
    EXPECT_TRUE(gadget_hot_key('X'));
    ASSERT_EQ(hits().size(), 3u);
    EXPECT_EQ(hits()[0].gadget, skip);
    EXPECT_EQ(hits()[1].gadget, save);
    EXPECT_EQ(hits()[2].gadget, first);
    EXPECT_EQ(hits()[0].event, kGadgetKeyEvent);
    // The K of "Skip" is the lit letter; in "data Add" the capital A.
    EXPECT_EQ(screen.attrs(5, 23, 1), Attrs{role_attr(role::HotKey)});
    add_button(8, 50, kGadgetActive, "data Add", 0, record);
    const std::uint8_t normal = role_attr(role::Normal), hot = role_attr(role::HotKey);
    EXPECT_EQ(screen.attrs(8, 52, 8),
              (Attrs{normal, normal, normal, normal, normal, hot, normal, normal}));

    deactivate_gadget(skip);
    EXPECT_FALSE(gadget_hot_key('K'));
    EXPECT_FALSE(gadget_hot_key('R'));
    EXPECT_FALSE(gadget_hot_key(' '));
    EXPECT_EQ(hits().size(), 3u);
}

TEST_F(GadgetTest, EnterWorksTheDefaultGadget) {
    EXPECT_FALSE(gadget_enter());
    add_button(5, 10, kGadgetActive, "One", 0, record);
    const int two = add_button(5, 20, kGadgetActive | kGadgetDefault, "Two", 0, record);
    EXPECT_TRUE(gadget_enter());
    ASSERT_EQ(hits().size(), 1u);
    EXPECT_EQ(hits()[0].gadget, two);
}

TEST_F(GadgetTest, FullTableGivesZeroAndDrawsNothing) {
    for (int i = 0; i < kGadgetSlots; ++i)
        ASSERT_EQ(add_gadget(1, 1, 1, 1, kGadgetActive, record), i + 1);
    EXPECT_EQ(add_button(10, 10, kGadgetActive, "Late", 0, record), 0);
    EXPECT_EQ(screen.row_text(10), std::string(80, ' '));
    // A freed slot is taken again.
    remove_gadget(7, false);
    EXPECT_EQ(add_gadget(1, 1, 1, 1, kGadgetActive, record), 7);
    remove_gadget(-1, false);
    EXPECT_EQ(gadget_at(1, 1), 0);
}

TEST_F(GadgetTest, GadgetAtFindsTheHighestActiveGadget) {
    const int under = add_gadget(1, 25, 1, 80, kGadgetActive, record);
    const int over = add_gadget(10, 2, 10, 5, kGadgetActive, record);
    EXPECT_EQ(gadget_at(11, 14), over);
    EXPECT_EQ(gadget_at(12, 14), under);
    deactivate_gadget(over);
    EXPECT_EQ(gadget_at(11, 14), under);
    const int pixels = add_gadget(140, 28, 80, 16, kGadgetActive | kGadgetPixels, record);
    // Row 11, column 11 starts at pixel (80, 140).
    EXPECT_EQ(gadget_at(11, 11), pixels);
    EXPECT_EQ(gadget_at(13, 11), under);
}

TEST_F(GadgetTest, MouseKindsActAsTheyShould) {
    const int push = add_button(5, 10, kGadgetActive, "Push", 0, record);
    const int click = add_gadget(10, 1, 10, 10, kGadgetActive, record);
    const int immediate = add_gadget(12, 1, 10, 10, kGadgetActive | kGadgetImmediate, record);

    // A push button acts on release over it, with the pointer's place.
    screen.mouse_up(6, 13);
    EXPECT_TRUE(gadget_click(5, 12));
    ASSERT_EQ(hits().size(), 1u);
    EXPECT_EQ(hits()[0].gadget, push);
    EXPECT_EQ(hits()[0].event, kGadgetMouseEvent);
    EXPECT_EQ(hits()[0].from_top, 2);
    EXPECT_EQ(hits()[0].from_left, 3);
    EXPECT_EQ(hits()[0].to_bottom, 0);
    EXPECT_EQ(hits()[0].to_right, 4);

    // Sliding off a pressed button before letting go does nothing, and the
    // button is no longer shown pressed.
    screen.mouse_move(5, 30);
    screen.mouse_up(5, 30);
    EXPECT_FALSE(gadget_click(5, 12));
    EXPECT_EQ(hits().size(), 1u);
    EXPECT_EQ(screen.attrs(5, 11, 1), Attrs{role_attr(role::Normal)});

    // A click gadget acts only when released over it.
    screen.mouse_up(10, 40);
    EXPECT_FALSE(gadget_click(10, 12));
    screen.mouse_up(10, 19);
    EXPECT_TRUE(gadget_click(10, 12));
    ASSERT_EQ(hits().size(), 2u);
    EXPECT_EQ(hits()[1].gadget, click);

    // An immediate gadget acts on the press itself.
    EXPECT_TRUE(gadget_click(12, 10));
    ASSERT_EQ(hits().size(), 3u);
    EXPECT_EQ(hits()[2].gadget, immediate);

    // Nothing under the pointer: a beep.
    const int beeps = screen.beeps();
    EXPECT_FALSE(gadget_click(20, 70));
    EXPECT_EQ(screen.beeps(), beeps + 1);
}

int repeats_left = 0;
bool repeat_while_allowed(const GadgetHit&) { return --repeats_left > 0; }

TEST_F(GadgetTest, RepeatGadgetActsWhileHeldAndWilling) {
    const int arrow = add_gadget(3, 1, 79, 1, kGadgetActive | kGadgetRepeat, repeat_while_allowed);
    ASSERT_GT(arrow, 0);
    // Still held after the first call: it acts again, until the callback
    // stops acting.
    repeats_left = 2;
    screen.mouse_down(3, 79);
    EXPECT_TRUE(gadget_click(3, 79));
    EXPECT_EQ(repeats_left, 0);
    // Let go after the first call: no second one.
    repeats_left = 100;
    screen.mouse_up(3, 79);
    EXPECT_TRUE(gadget_click(3, 79));
    EXPECT_EQ(repeats_left, 99);
}

TEST_F(GadgetTest, PressedButtonAndNewLabel) {
    const int b = add_button(5, 10, kGadgetActive, "Show", 8, record);
    show_pressed(b, true);
    EXPECT_EQ(screen.attrs(5, 11, 6), Attrs(6, role_attr(role::Frame)));
    show_pressed(b, false);
    EXPECT_EQ(screen.attrs(5, 12, 1), Attrs{role_attr(role::HotKey)});
    set_button_label(b, "Hide");
    EXPECT_EQ(screen.text(5, 10, 8), "\xB3 Hide \xB3");
    EXPECT_EQ(gadget_hot_key('S') ? 1 : 0, 1);  // the hot key stays
}

TEST_F(GadgetTest, SavedListsNestAndComeBack) {
    const int keep = add_button(20, 10, kGadgetActive | kGadgetDefault, "Keep", 0, record);
    const int idle = add_button(20, 30, 0, "Idle", 0, record);
    const int level = save_gadget_list();
    EXPECT_EQ(level, 1);
    EXPECT_EQ(gadget_at(20, 12), 0);
    EXPECT_FALSE(gadget_enter());
    EXPECT_EQ(screen.text(19, 10, 1), "\xDA");  // the default frame is dropped

    // Every pop-up nesting (box, calculator, error box, ...) has a level.
    std::vector<int> levels;
    for (int i = 2; i <= kGadgetListLevels; ++i) {
        add_gadget(1, 1, i, 1, kGadgetActive, record);
        levels.push_back(save_gadget_list());
        EXPECT_EQ(levels.back(), i);
    }
    // Beyond the last level a save is refused and changes nothing.
    const int top = add_gadget(2, 1, 2, 1, kGadgetActive, record);
    EXPECT_EQ(save_gadget_list(), 0);
    EXPECT_EQ(gadget_at(2, 2), top);
    remove_gadget(top, false);

    // Restoring out of order is an internal error and does nothing.
    restore_gadget_list(level);
    EXPECT_EQ(screen.report_texts(),
              std::vector<std::string>{"Trying to reactivate bad gadget list."});
    EXPECT_EQ(gadget_at(20, 12), 0);
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        restore_gadget_list(*it);

    restore_gadget_list(level);
    EXPECT_EQ(gadget_at(20, 12), keep);
    EXPECT_EQ(gadget_at(20, 32), 0);
    EXPECT_EQ(screen.text(19, 10, 1), "\xC9");
    EXPECT_TRUE(gadget_enter());
    ASSERT_FALSE(hits().empty());
    EXPECT_EQ(hits().back().gadget, keep);
    EXPECT_GT(idle, 0);
}

TEST_F(GadgetTest, ClosingAWindowRedrawsTheButtonsItCovered) {
    add_button(10, 10, kGadgetActive, "Under", 0, record);
    const std::string row = screen.row_text(10);
    const int w = open_window(8, 5, 12, 20, true);
    ASSERT_GT(w, 0);
    put_str(10, 5, role_attr(role::Normal),
            std::string(30, '#'));  // drawn over, outside the window too
    close_window(w, true);
    EXPECT_EQ(screen.text(10, 10, 9), row.substr(9, 9));
}

// A box over a button, and a third pop-up over both: neither saving the
// buttons for it nor closing it paints the button over the box.
TEST_F(GadgetTest, AButtonUnderAWindowStillOpenStaysCovered) {
    add_button(12, 40, kGadgetActive | kGadgetDefault, " Ok ", 0, record);
    const int first = save_gadget_list();
    const int box = open_window(9, 7, 25, 30, true);
    const std::string covered = screen.row_text(12);
    const Attrs covered_attrs = screen.attrs(12, 1, 80);
    const int second = save_gadget_list();
    EXPECT_EQ(screen.attrs(12, 1, 80), covered_attrs);
    const int top = open_window(11, 3, 30, 20, true);
    close_window(top, true);
    EXPECT_EQ(screen.row_text(12), covered);
    EXPECT_EQ(screen.attrs(12, 1, 80), covered_attrs);
    restore_gadget_list(second);
    close_window(box, true);
    restore_gadget_list(first);
}

TEST_F(GadgetTest, TwoQuickClicksReachTwoButtons) {
    const int first = add_button(5, 10, kGadgetActive, "First", 0, record);
    const int second = add_button(5, 30, kGadgetActive, "Second", 0, record);
    const int old_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);

    // Both clicks wait in the input before the first is looked at.
    screen.click(6, 12);
    screen.click(6, 33);
    EXPECT_EQ(get_key(false).key_class, key::Button);
    EXPECT_EQ(get_key(false).key_class, key::Button);

    ASSERT_EQ(hits().size(), 2u);
    EXPECT_EQ(hits()[0].gadget, first);
    EXPECT_EQ(hits()[1].gadget, second);
    set_mouse_mode(old_mode);
}

}  // namespace
}  // namespace velkor
