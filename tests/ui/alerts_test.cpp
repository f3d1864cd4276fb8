/*
 * Drives the alert boxes on a test screen and checks their look, beeps and answers, and what
 * happens to the buttons beneath them. The boxes discard keys typed ahead, so answers are scripted
 * with later_char, which delivers them after the ordinary events. Snapshots keep the screen as it
 * was while a box was up, since the box is gone when the call returns. The last two tests follow
 * the saved button lists, which nest and are restored innermost first.
 */
#include "ui/alerts.h"

#include <gtest/gtest.h>

#include <string>

#include "box_fixture.h"
#include "context/messages.h"
#include "ui/box_front_end.h"
#include "ui/message_box.h"

namespace velkor {
namespace {

TEST_F(BoxTest, FixedBoxesDiscardTypedAheadKeysAndBeepWhenAlarming) {
    struct Case {
        void (*show)(std::string_view);
        const char* title;
        int beeps;
    };
    // The captureless lambda gives show_message the same signature as the others; that box has no
    // title and does not beep.
    const Case cases[] = {
        {show_error, " Error ", 1},
        {show_warning, " Warning ", 1},
        {[](std::string_view m) { show_message(0, m); }, nullptr, 0},
        {show_internal_error, " Internal Error ", 1},
    };
    for (const Case& c : cases) {
        snapshots().clear();
        // The beep count runs on through the cases, so the difference is compared.
        const int beeps = screen.beeps();
        screen.type("x\r");  // typed before the box: must not answer it
        later_char(' ');
        c.show("Something happened.");
        ASSERT_FALSE(snapshots().empty());
        const Snapshot& shot = snapshots().front();
        EXPECT_GT(shot.find_row("Something happened."), 0);
        if (c.title) {
            EXPECT_GT(shot.find_row(c.title), 0) << c.title;
        }
        EXPECT_GT(shot.find_row(" Ok "), 0);
        EXPECT_EQ(screen.beeps() - beeps, c.beeps);
        // The early keys were thrown away, not left over for the next reader.
        EXPECT_EQ(screen.display().pending_events(), 0);
    }
}

TEST_F(BoxTest, InternalErrorSitsAtRow2AndAsksForAReport) {
    later_char('\r');
    show_internal_error("Trying to close illegal window: 9");
    const Snapshot& shot = first_snapshot();
    EXPECT_EQ(shot.find_row(" Internal Error "), 2);
    EXPECT_GT(shot.find_row("support"), 3);
}

TEST_F(BoxTest, CautionProceedsOnlyWhenAsked) {
    struct Case {
        char key;
        bool proceed;
    };
    // Enter agrees with p, so proceeding is the default button, while Esc counts as a refusal like
    // c.
    for (Case c : {Case{'\r', true}, Case{'\x1b', false}, Case{'p', true}, Case{'c', false}}) {
        const int beeps = screen.beeps();
        later_char(c.key);
        EXPECT_EQ(confirm_caution("Replace every budget?"), c.proceed) << c.key;
        EXPECT_EQ(screen.beeps() - beeps, 1);
    }
    EXPECT_GT(first_snapshot().find_row(" CAUTION "), 0);
    EXPECT_GT(first_snapshot().find_row("Cancel Request"), 0);
}

TEST_F(BoxTest, ReportsShowInTheirBoxes) {
    BoxFrontEnd boxes;
    FrontEnd* const old = set_front_end(&boxes);
    later_char('\r');
    report_warning("Date is out of range.");
    later_char('\r');
    report_internal_error("Restoring buffer #3");
    // Put back before boxes goes out of scope, or the reports would go through a pointer to a dead
    // object.
    set_front_end(old);
    // Stops the test here if a box is missing, before the second snapshot is indexed.
    ASSERT_GE(snapshots().size(), 2u);
    EXPECT_GT(snapshots()[0].find_row(" Warning "), 0);
    EXPECT_GT(snapshots()[0].find_row("Date is out of range."), 0);
    EXPECT_EQ(snapshots()[1].find_row(" Internal Error "), 2);
}

// A box opened while other pop-ups are up (a box, then the calculator, then
// an error box) keeps its own buttons and gives the caller's back.
TEST_F(BoxTest, NestedBoxesKeepEveryonesButtons) {
    const int caller = add_button(22, 40, kGadgetActive | kGadgetDefault, "Run", 0, record);
    const int outer = save_gadget_list();  // an open box
    add_button(20, 10, kGadgetActive, "Mine", 0, record);
    const int middle = save_gadget_list();  // the calculator over it
    ASSERT_GT(middle, 0);
    // The letter belongs to "Mine", which is put away while the error box is up. The box's own
    // alarm and this refused key make the two beeps expected below, and hits stays empty.
    later_char('m');  // no such button in the error box: beeps
    later_char('\r');
    show_error("Division by zero");
    EXPECT_EQ(screen.beeps(), 2);
    EXPECT_TRUE(hits().empty());
    // Back in reverse order of saving: first the list with "Mine", whose hot key works again, then
    // the caller's, whose default button answers Enter.
    restore_gadget_list(middle);
    EXPECT_TRUE(gadget_hot_key('M'));
    restore_gadget_list(outer);
    EXPECT_EQ(gadget_at(22, 40), caller);
    EXPECT_TRUE(gadget_enter());
    EXPECT_TRUE(screen.reports().empty());
}

TEST_F(BoxTest, BoxWithoutRoomLeavesTheCallersButtonsAlive) {
    const int caller = add_button(22, 40, kGadgetActive | kGadgetDefault, "Run", 0, record);
    std::vector<int> levels;
    // Uses up the levels on which button lists can be saved, so message_box has nowhere to put the
    // caller's buttons. It must return without drawing, and no key is scripted because no box
    // waits for one.
    for (int i = 0; i < kGadgetListLevels; ++i)
        levels.push_back(save_gadget_list());
    EXPECT_EQ(message_box(0, "", "No room", {"%D Ok "}), kBoxNotShown);
    EXPECT_TRUE(snapshots().empty());
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        restore_gadget_list(*it);
    EXPECT_EQ(gadget_at(22, 40), caller);
    EXPECT_TRUE(screen.reports().empty());
}

}  // namespace
}  // namespace velkor
