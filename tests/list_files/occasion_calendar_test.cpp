/*
 * Checks how the list of yearly events is laid out as numbered calendar lines and where the view
 * opens for a given date. Three years are shown at a time, each as an equal block of twelve month
 * headings with the events below their months. Each test writes an occasions file and opens it
 * first, since the line arithmetic depends on the events loaded.
 */
#include "list_files/occasion_calendar.h"

#include "lists/occasions_fixture.h"
#include "lists/occasions_open.h"
#include "values/text.h"

namespace velkor {
namespace {

class OccasionCalendarTest : public OccasionsTest {
  protected:
    // Text i goes to record 21 + i and pairs with code i. The codes may come in any order, because
    // opening sorts them.
    void open_events(const std::vector<std::string>& texts, const std::vector<int>& codes) {
        std::vector<int> order;
        for (std::size_t i = 0; i < texts.size(); ++i)
            order.push_back(21 + static_cast<int>(i));
        write_occ_bytes(file_with(texts, order, codes));
        ASSERT_TRUE(open_occasions());
    }
};

TEST_F(OccasionCalendarTest, EveryLineNamesItsYearMonthAndEventAndBack) {
    open_events({"Wedding day", "Leap day", "Ann's birthday"}, {kMay10, kFeb29, kMay1});
    // Twelve headings and three events make 15 lines a year, and three years make 45.
    ASSERT_EQ(calendar_block_lines(), 15);
    ASSERT_EQ(calendar_line_count(), 45);
    struct Case {
        int line, year, month, position;
    };
    const Case cases[] = {{1, 1989, 1, 0},  {2, 1989, 2, 0},  {3, 1989, 2, 1},
                          {6, 1989, 5, 0},  {8, 1989, 5, 3},  {15, 1989, 12, 0},
                          {18, 1990, 2, 1}, {37, 1991, 5, 2}, {45, 1991, 12, 0}};
    for (const Case& c : cases) {
        const CalendarPlace place = line_to_index(c.line, 1989);
        EXPECT_EQ(place.year, c.year) << c.line;
        EXPECT_EQ(place.month, c.month) << c.line;
        EXPECT_EQ(place.position, c.position) << c.line;
    }
    // Going there and back over every line shows that the two conversions are exact inverses.
    for (int line = 1; line <= 45; ++line) {
        const CalendarPlace place = line_to_index(line, 1989);
        EXPECT_EQ(calendar_line((place.year - 1989), place.month, place.position), line);
    }
    EXPECT_TRUE(screen_.reports().empty());
}

TEST_F(OccasionCalendarTest, LinesShowHeadingsAndTheWeekdayOfEachYear) {
    open_events({"Leap day"}, {kFeb29});
    const std::string heading = calendar_line_text(2, 1988);
    // The 15-character heading is centred in the 77 columns that event lines also fill.
    EXPECT_EQ(heading, std::string(31, ' ') + "February - 1988" + std::string(31, ' '));
    EXPECT_EQ(calendar_line_text(3, 1988), fit("29 Mon Leap day", 77));
    // No 29 February in 1989: the day after the 28th, a Wednesday.
    EXPECT_EQ(calendar_line_text(3 + 13, 1988), fit("29 Wed Leap day", 77));
}

TEST_F(OccasionCalendarTest, ShownAtADateFromTheFirstEventOnOrAfterIt) {
    open_events({"Leap day", "Ann's birthday", "Wedding day"}, {kFeb29, kMay1, kMay10});
    struct Case {
        int year, month, day;
        int first_year, line, first_visible;
    };
    const Case cases[] = {
        {1990, 5, 5, 1989, 15 + 8, 15 + 6},    // 10 May, under the May heading
        {1990, 6, 1, 1989, 30 + 3, 30 + 2},    // nothing later in 1990: 1991's first event
        {1941, 1, 1, 1941, 3, 2},              // no year before 1941 is shown
        {2029, 7, 17, 2028, 30 + 3, 30 + 2},   // 2030 is shown after 2029
        {2099, 12, 31, 2097, 30 + 8, 30 + 6},  // nothing later, no later year: the last event
    };
    for (const Case& c : cases) {
        const CalendarView view = calendar_view_at(c.year, c.month, c.day);
        EXPECT_EQ(view.first_year, c.first_year) << c.year << "-" << c.month;
        EXPECT_EQ(view.line, c.line) << c.year << "-" << c.month;
        EXPECT_EQ(view.first_visible, c.first_visible) << c.year << "-" << c.month;
    }
}

TEST_F(OccasionCalendarTest, ViewStartsAtTheEventWhenTenOfItsMonthComeFirst) {
    std::vector<std::string> texts;
    std::vector<int> codes;
    for (int day = 1; day <= 12; ++day) {
        texts.push_back("March " + std::to_string(day));
        codes.push_back(occasion_code(3, day));
    }
    open_events(texts, codes);
    const int march_heading = 3;
    EXPECT_EQ(calendar_view_at(1990, 3, 10).first_visible, 24 + march_heading);
    EXPECT_EQ(calendar_view_at(1990, 3, 11).first_visible, 24 + march_heading + 11);
}

}  // namespace
}  // namespace velkor
