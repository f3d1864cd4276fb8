/*
 * Drives the special occasions screen by keystrokes and checks both what it shows and what it
 * leaves on file. SetUp() writes a file of three events; a test then queues keys, runs the screen
 * until Esc ends it, and compares rows captured by ScreenAtWaits or reads the file back through
 * events_on_file(). Keys sent with screen_.press() and screen_.type() are used up before the first
 * captured wait, so wait 0 shows their result. Today is fixed at 15 March 1990 by the base
 * fixture, and the expected weekdays and years depend on it.
 */
#include "lists/occasions_screen.h"

#include <sys/stat.h>

#include "list_files/occasion_calendar.h"
#include "lists/occasions_open.h"
#include "lists/occasions_view.h"
#include "occasions_fixture.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"
#include "values/text.h"

namespace velkor {
namespace {

using Events = std::vector<std::pair<int, std::string>>;

constexpr int kButtonRow = 23;
constexpr int kMiddleRow = 11;

class OccasionsScreenTest : public OccasionsTest {
  protected:
    void SetUp() override {
        OccasionsTest::SetUp();
        // The codes are 156, 165 and 91, so the file starts out of date order. Tests that change
        // an event expect 91, the leap day, first when they read the file back.
        write_occ_bytes(file_with({"Ann's birthday", "Wedding day", "Leap day"}, {21, 22, 23},
                                  {kMay1, kMay10, kFeb29}));
    }
    // The events on file after the screen closed it.
    Events events_on_file() {
        // This has to be EXPECT_TRUE: the ASSERT macros return without a value, which a function
        // returning Events does not allow.
        EXPECT_TRUE(open_occasions());
        Events events = events_in_order();
        close_occasions();
        return events;
    }
    static bool has(const std::string& row, const std::string& text) {
        return row.find(text) != std::string::npos;
    }
};

TEST_F(OccasionsScreenTest, MenuAsksWhereToBeginAndShowsTheCalendarFromThere) {
    ScreenAtWaits waits(screen_, "\r\x1b");
    occasions_command();
    // One wait per key: wait 0 asks for the beginning date, which Enter accepts, and wait 1 is the
    // calendar that Esc leaves.
    ASSERT_EQ(waits.waits(), 2u);
    EXPECT_TRUE(has(waits.row(0, 25), "Beginning date for display: Mar 15, 1990"));
    // The heading is centred in 77 columns: 33 blanks, 10 characters, 34 blanks. It is May because
    // no event falls between 15 March and 1 May.
    EXPECT_EQ(waits.row(1, 2).substr(1, 77), fit(spaces(33) + "May - 1990", 77));
    EXPECT_EQ(waits.row(1, 3).substr(1, 22), " 1 Tue Ann's birthday ");
    EXPECT_EQ(waits.row(1, 4).substr(1, 20), "10 Thu Wedding day  ");
    // 29 February in a year without one falls on the day after the 28th.
    EXPECT_EQ(waits.row(1, 14).substr(1, 16), "29 Fri Leap day ");
    EXPECT_TRUE(has(waits.row(1, 21), " Today is Thursday, Mar 15 "));
    for (const char* button : {"Locate...", "Insert...", "Delete...", "Edit...", "Quit"})
        EXPECT_TRUE(has(waits.row(1, kButtonRow), button)) << button;
    EXPECT_TRUE(
        has(waits.row(1, 25), "Strike <Enter> to edit current item or type over to change."));
    EXPECT_FALSE(occasions().list.file.is_open());
}

TEST_F(OccasionsScreenTest, EscAtTheBeginningDateLeavesWithoutTheScreen) {
    ScreenAtWaits waits(screen_, "\x1b");
    occasions_command();
    // A single wait shows that Esc at the question ends the command before any calendar is drawn.
    EXPECT_EQ(waits.waits(), 1u);
    EXPECT_FALSE(occasions().list.file.is_open());
}

TEST_F(OccasionsScreenTest, InsertedEventTakesItsPlaceInDateOrder) {
    screen_.press(key::Enter);
    screen_.press(key::Ins);
    screen_.type("5/5");
    screen_.press(key::Enter);
    screen_.type("Tom's birthday");
    screen_.press(key::Enter);
    screen_.press(key::Esc);  // no more additions
    ScreenAtWaits waits(screen_, "\x1b");
    occasions_command();
    EXPECT_EQ(waits.row(0, 3).substr(1, 20), " 1 Tue Ann's birthda");
    // The day and weekday take 7 columns, so a 20-column comparison covers 13 of the 14 letters of
    // the event's text.
    EXPECT_EQ(waits.row(0, 4).substr(1, 20), " 5 Sat Tom's birthda");
    EXPECT_EQ(waits.row(0, 5).substr(1, 20), "10 Thu Wedding day  ");
    // 5 May has code 160 and belongs between 156 and 165. The date was typed without a year.
    EXPECT_EQ(events_on_file(), (Events{{kFeb29, "Leap day"},
                                        {kMay1, "Ann's birthday"},
                                        {kMay5, "Tom's birthday"},
                                        {kMay10, "Wedding day"}}));
}

TEST_F(OccasionsScreenTest, TypingOverTheTextOrTheDateEditsTheEvent) {
    // The current line is the first event from today: 1 May.
    screen_.press(key::Enter);
    screen_.type("Anniversary");
    screen_.press(key::Enter);
    // The text was typed over first; moving left makes the next typing replace the date of the
    // same event.
    screen_.press(key::Left);
    screen_.type("6/1");
    screen_.press(key::Enter);
    ScreenAtWaits waits(screen_, "\x1b");
    occasions_command();
    // Moving from code 156 to 187 puts the event behind 165. The new text is shorter than the old
    // one, so the comparison also shows that no old letters remain after it.
    EXPECT_EQ(events_on_file(),
              (Events{{kFeb29, "Leap day"}, {kMay10, "Wedding day"}, {kJun1, "Anniversary"}}));
}

TEST_F(OccasionsScreenTest, DeletingTheOnlyEventLeavesTheEmptyCalendar) {
    // Replaces the file from SetUp(), so that one deletion empties the calendar.
    write_occ_bytes(file_with({"Ann's birthday"}, {21}, {kMay1}));
    screen_.press(key::Enter);
    screen_.press(key::Del);
    ScreenAtWaits waits(screen_, "y\x1b");
    occasions_command();
    ASSERT_EQ(waits.waits(), 2u);
    // Wait 0 is the question that "y" answers; wait 1 is the screen after the deletion.
    EXPECT_EQ(waits.first_wait_showing("Delete currently highlighted"), 0);
    EXPECT_EQ(waits.row(1, kMiddleRow).substr(1, 77),
              fit(spaces(24) + "No Special Occasions Recorded", 77));
    EXPECT_TRUE(has(waits.row(1, kButtonRow), "Insert..."));
    EXPECT_TRUE(has(waits.row(1, kButtonRow), "Quit"));
    for (const char* button : {"Locate...", "Delete...", "Edit..."})
        EXPECT_FALSE(has(waits.row(1, kButtonRow), button)) << button;
    EXPECT_EQ(events_on_file(), Events{});
}

TEST_F(OccasionsScreenTest, ReadOnlyFileOffersNoChanges) {
    ASSERT_EQ(::chmod(occ_path().c_str(), 0444), 0);
    // Opened read-only; the beginning date; typing over refused.
    ScreenAtWaits waits(screen_, "y\rx\x1b");
    // The four keys meet four waits, so wait 3 is the calendar after "x" was refused with one
    // beep.
    occasions_command();
    ASSERT_EQ(waits.waits(), 4u);
    EXPECT_EQ(screen_.beeps(), 1);
    EXPECT_TRUE(has(waits.row(3, kButtonRow), "Locate..."));
    for (const char* button : {"Insert...", "Delete...", "Edit..."})
        EXPECT_FALSE(has(waits.row(3, kButtonRow), button)) << button;
    // Write permission is restored before events_on_file() opens the file, which would otherwise
    // still be read-only.
    ASSERT_EQ(::chmod(occ_path().c_str(), 0600), 0);
    EXPECT_EQ(events_on_file().size(), 3u);
}

TEST_F(OccasionsScreenTest, YearsMoveOnSoThatTheCurrentYearStaysInTheMiddle) {
    screen_.press(key::Enter);
    screen_.press(key::End);   // December 1990, the last line of the middle year
    screen_.press(key::Down);  // January 1991
    ScreenAtWaits waits(screen_, "\x1b");
    occasions_command();
    // The view is read after the screen has closed, so it must still hold the line where the user
    // left it.
    const OccasionsView& view = occasions_view();
    EXPECT_EQ(view.first_year, 1990);
    const CalendarPlace place = line_to_index(view.box.line, view.first_year);
    EXPECT_EQ(place.year, 1991);
    EXPECT_EQ(place.month, 1);
    EXPECT_EQ(place.position, 0);
    // Lines count from 1 and a year fills calendar_block_lines() of them. With 1990 as the first
    // year, a line in 1991 gives block 1, the middle one.
    EXPECT_EQ((view.box.line - 1) / calendar_block_lines(), 1);
}

TEST_F(OccasionsScreenTest, StartUpShowsTheCalendarAtTodayWithoutAsking) {
    ScreenAtWaits waits(screen_, "\x1b");
    occasions_at_start_up();
    // The only key is Esc, so a question for the beginning date would have used it up and the
    // calendar would not appear.
    ASSERT_EQ(waits.waits(), 1u);
    EXPECT_TRUE(has(waits.row(0, 2), "May - 1990"));
    EXPECT_EQ(waits.row(0, 3).substr(1, 22), " 1 Tue Ann's birthday ");
}

TEST_F(OccasionsScreenTest, StartUpWithNoEventsShowsTheEmptyCalendar) {
    // Writes just the 20 table records, 1440 bytes, with no text record after them.
    write_occ_bytes(file_with({}, {}, {}));
    ScreenAtWaits waits(screen_, "\x1b");
    occasions_at_start_up();
    ASSERT_EQ(waits.waits(), 1u);
    EXPECT_TRUE(has(waits.row(0, kMiddleRow), "No Special Occasions Recorded"));
}

}  // namespace
}  // namespace velkor
