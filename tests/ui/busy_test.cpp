/*
 * Checks the window shown during a long job: its text and place, the pause on closing, and the
 * return of what it covered. A counting pause hook replaces the real one so that the pause can be
 * read as a number, and each test puts the old hook back.
 */
#include "ui/busy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/screen_harness.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace velkor {
namespace {

int paused_ms = 0;
void note_pause(int ms) { paused_ms += ms; }

TEST(Busy, WindowShowsTheWrappedMessageAndClosesAfterAPause) {
    testing::ScreenHarness screen;
    put_str(13, 1, 0x07, "underneath");
    paused_ms = 0;
    PauseHook old = set_pause_hook(note_pause);

    busy_open("Register File Intermediate Save In Progress", false);
    EXPECT_TRUE(screen.reports().empty());
    EXPECT_EQ(screen.text(12, 23, 35), "Please wait ..." + std::string(20, ' '));
    // A leading space, 31 characters and 3 blanks fill the 35 columns; the rest of the message
    // wraps to row 14.
    EXPECT_EQ(screen.text(13, 23, 35), " Register File Intermediate Save" + std::string(3, ' '));
    EXPECT_EQ(screen.text(14, 23, 35), " In Progress" + std::string(23, ' '));
    EXPECT_EQ(window_count(), 1);

    busy_close();
    EXPECT_EQ(paused_ms, 300);
    EXPECT_EQ(window_count(), 0);
    EXPECT_EQ(screen.text(13, 1, 10), "underneath");
    set_pause_hook(old);
}

TEST(Busy, OneLineMessageStandsOnRowTwoAfterTheWarning) {
    testing::ScreenHarness screen;
    PauseHook old = set_pause_hook(note_pause);
    // Passing true brings the warning that the first test, with false, must not see.
    busy_open("Printing in progress.", true);
    EXPECT_THAT(screen.report_texts(),
                ::testing::ElementsAre("Busy interrupt not implemented yet."));
    const int top = screen.find_row("Please wait ...");
    EXPECT_EQ(top, 12);
    EXPECT_EQ(screen.text(top + 1, 23, 22), " Printing in progress.");
    busy_close();
    // The second close must leave the count at 0.
    busy_close();  // nothing left to close
    EXPECT_EQ(window_count(), 0);
    set_pause_hook(old);
}

}  // namespace
}  // namespace velkor
