/*
 * Prints the special occasions of a period and compares the output character by character. The
 * fixture stores four events out of date order and sends the printout to a file; the tests then
 * call the printing directly with dates, or through its form with scripted keys. Events recur each
 * year, so one event can appear several times, under a heading for each month and year that has
 * any. Output to a file pads event lines to 80 columns, while output to the printer leaves them
 * unpadded and divides them into pages.
 */
#include "lists/occasions_print.h"

#include "occasions_fixture.h"
#include "ui/keys.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

class OccasionsPrintTest : public OccasionsTest {
  protected:
    void SetUp() override {
        OccasionsTest::SetUp();
        preferences().printout_destination = OutputDest::File;
        write_occ_bytes(file_with({"Summer", "Christmas", "New Year", "Boxing day"},
                                  {21, 22, 23, 24},
                                  {occasion_code(6, 1), occasion_code(12, 25), occasion_code(1, 1),
                                   occasion_code(12, 26)}));
    }
    static std::string centred(const std::string& text) {
        // The division drops a half column: the 15 characters of "December - 1989" get 32 spaces
        // in front. Nothing is added behind them.
        return spaces((80 - static_cast<int>(text.size())) / 2) + text;
    }
    static std::string heading(const std::string& text) { return centred(text) + "\r\n"; }
    static std::string line(const std::string& text) { return fit(text, 80) + "\r\n"; }
};

TEST_F(OccasionsPrintTest, PeriodOverTheYearEndPrintsEachMonthUnderItsHeading) {
    print_occasions_list(date_encode(1989, 12, 1), date_encode(1990, 1, 31));
    EXPECT_EQ(contents("VELKOR.OUT"), heading("December - 1989") + line("25 Mon Christmas") +
                                          line("26 Tue Boxing day") + heading("January - 1990") +
                                          line(" 1 Mon New Year"));
    // Printing opens the events file itself and leaves it closed.
    EXPECT_FALSE(occasions().list.file.is_open());
}

TEST_F(OccasionsPrintTest, TheSameMonthInTheNextYearHasItsOwnHeading) {
    // Thirteen months are covered, so Summer is printed twice. Months without events get no
    // heading.
    print_occasions_list(date_encode(1990, 6, 1), date_encode(1991, 6, 30));
    EXPECT_EQ(contents("VELKOR.OUT"),
              heading("June - 1990") + line(" 1 Fri Summer") + heading("December - 1990") +
                  line("25 Tue Christmas") + line("26 Wed Boxing day") + heading("January - 1991") +
                  line(" 1 Tue New Year") + heading("June - 1991") + line(" 1 Sat Summer"));
}

TEST_F(OccasionsPrintTest, MonthHeadingWithNoRoomForAnEventStartsANewPage) {
    preferences().printout_destination = OutputDest::Printer;
    // The December heading and its two events take three lines. The fourth could hold only the
    // January heading with no event under it, so the page ends early.
    preferences().lines_per_page = 4;
    print_occasions_list(date_encode(1989, 12, 1), date_encode(1990, 1, 31));
    const std::string end = "\n\r";
    const std::string page = "\f\r";
    EXPECT_EQ(contents("printer.out"),
              centred(("December - 1989")) + end + "25 Mon Christmas" + end + "26 Tue Boxing day" +
                  end + page + centred(("January - 1990")) + end + " 1 Mon New Year" + end + page);
}

TEST_F(OccasionsPrintTest, NoEventsWarnsAndPrintsNothing) {
    write_occ_bytes(file_with({}, {}, {}));
    print_occasions_list(date_encode(1990, 1, 1), date_encode(1990, 12, 31));
    EXPECT_EQ(screen_.report_texts(),
              std::vector<std::string>{"There are no events in the special events file."});
    EXPECT_EQ(contents("VELKOR.OUT"), "");
}

TEST_F(OccasionsPrintTest, FormOffersTheYearAndKeepsTheDatesInOrder) {
    // Today's year stands in for the register year. An end before the start
    // moves the start to it.
    screen_.press(key::Down);
    // The form offers 1 January 1990 as the start. The earlier end pulls the start to 26 December
    // 1989, which is why Christmas, a day before, is not printed.
    screen_.type("12/26/89");
    screen_.press(key::Enter);
    screen_.alt('G');
    print_occasions_command();
    EXPECT_EQ(contents("VELKOR.OUT"), heading("December - 1989") + line("26 Tue Boxing day"));

    // Esc leaves the form without printing, so the earlier output is still there unchanged.
    screen_.press(key::Esc);
    print_occasions_command();
    EXPECT_EQ(contents("VELKOR.OUT"), heading("December - 1989") + line("26 Tue Boxing day"));
}

}  // namespace
}  // namespace velkor
