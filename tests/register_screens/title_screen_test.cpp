#include "register_screens/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "support/register_fixture.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using testing::ScreenHarness;

std::vector<std::string> name_rows;  // row 9 at each pause of the slide
void record_name_row(int) { name_rows.push_back(read_screen_text(9, 1, 80)); }

TEST(TitleScreen, NameSlidesInFromBothHalvesAndTheVersionStandsOnRow18) {
    ScreenHarness screen;
    name_rows.clear();
    PauseHook before = set_pause_hook(record_name_row);
    show_title_screen(true);
    set_pause_hook(before);

    ASSERT_EQ(name_rows.size(), 15u);
    // At the first pause of the slide the left copy starts at column 14 and shows from column 19,
    // the right copy starts at column 42.
    EXPECT_EQ(name_rows.front().substr(18, 22),
              std::string("  V   E   L   K   O   R  ").substr(5, 20) + "  ");
    EXPECT_EQ(name_rows.front().substr(40, 4), "   V");
    EXPECT_EQ(name_rows.back().substr(27, 25), "  V   E   L   K   O   R  ");
    EXPECT_EQ(screen.text(9, 28, 25), "  V   E   L   K   O   R  ");

    EXPECT_EQ(screen.text(18, 33, 15), " Version  4.01 ");
    EXPECT_EQ(screen.text(1, 13, 1), "\xC9");
    EXPECT_EQ(screen.text(25, 68, 1), "\xBC");
    EXPECT_EQ(screen.text(2, 15, 1), "\xDA");
    EXPECT_EQ(screen.text(23, 64, 1), "\xBC");
    EXPECT_EQ(screen.text(8, 27, 1), "\xDA");
    EXPECT_EQ(screen.text(10, 53, 1), "\xD9");
    for (int row = 12; row <= 14; ++row) {
        std::string line = screen.text(row, 18, 46);
        EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << row;
    }
}

ScreenHarness* harness = nullptr;
int pauses = 0;
int paused_ms = 0;
int key_at_pause = 0;  // the pause at which a key is struck, 0 for none
void strike_key_at_pause(int ms) {
    ++pauses;
    paused_ms += ms;
    if (pauses == key_at_pause) harness->type("x");
}

// A key skips what is left of the slide and of the hold, and is taken; without
// one the finished title stays about a second.
TEST(TitleScreen, AKeySkipsTheSlideAndTheHold) {
    ScreenHarness screen;
    harness = &screen;
    PauseHook before = set_pause_hook(strike_key_at_pause);
    const struct {
        int key_at_pause;
        int slide_pauses;
        int hold_ms;
    } cases[] = {{0, 15, 1000}, {3, 3, 0}, {1, 1, 0}};
    for (const auto& c : cases) {
        pauses = paused_ms = 0;
        key_at_pause = c.key_at_pause;
        show_title_screen(true);
        EXPECT_EQ(pauses, c.slide_pauses) << c.key_at_pause;
        EXPECT_EQ(screen.text(9, 28, 25), "  V   E   L   K   O   R  ");
        paused_ms = 0;
        hold_title_screen();
        EXPECT_EQ(paused_ms, c.hold_ms) << c.key_at_pause;
        EXPECT_FALSE(key_available()) << "the key is taken";
    }
    // A key struck while the finished title is held ends the hold.
    show_title_screen(false);
    pauses = paused_ms = 0;
    key_at_pause = 10;
    hold_title_screen();
    EXPECT_EQ(paused_ms, 200);
    EXPECT_FALSE(key_available());
    set_pause_hook(before);
}

class TitleYearTest : public RegisterTest {};

TEST_F(TitleYearTest, FiscalYearLabelIsCentredOnRow16) {
    ScreenHarness screen;
    RegisterBuilder(path(), kDefaultLimits, 1991, 6).finish();
    show_title_screen(false);
    show_title_year();
    EXPECT_EQ(screen.text(16, 30, 21), "July 1990 - June 1991");
}

}  // namespace
}  // namespace velkor
