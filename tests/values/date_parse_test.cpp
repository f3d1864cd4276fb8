/*
 * Feeds typed text to the date parser and checks either the resulting day number or the exact
 * wording of the error reported. Parsing depends on state outside the text: the month-first
 * preference, the register's year and fiscal offset, today's date, and a remembered month and year
 * that parsing can both read and update. Tests must set that state before the call it affects, as
 * it carries over between calls within a test.
 */
#include "values/date_parse.h"

#include "value_fixture.h"

namespace velkor {
namespace {

// Both helpers empty the reports first, since a message left by an earlier call would be taken for
// one from this call.
class DateParseTest : public ValueTest {
  protected:
    // Parses and expects success with no report.
    static void expect_date(const char* text, int year, int month, int day) {
        reports.clear();
        DateParse parsed = date_parse(text);
        EXPECT_TRUE(parsed.ok) << '"' << text << '"';
        EXPECT_EQ(parsed.date, date_encode(year, month, day)) << '"' << text << '"';
        // The message operands are evaluated only when the check fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(reports.empty()) << '"' << text << "\": " << reports.front().text;
    }

    // Parses and expects failure with exactly this error.
    static void expect_error(const char* text, const std::string& message) {
        reports.clear();
        EXPECT_FALSE(date_parse(text).ok) << '"' << text << '"';
        EXPECT_EQ(only_report(ReportKind::Error), message) << '"' << text << '"';
    }
};

TEST_F(DateParseTest, TodayInAnyLeadingForm) {
    for (const char* text : {"", "   ", "t", "Tod", "today", "TODAYS", "  toDay  "})
        expect_date(text, 1989, 3, 15);
}

TEST_F(DateParseTest, MonthFirstForms) {
    // Runs of separators count as one, those at either end are ignored, and so is a word after the
    // year.
    for (const char* text : {"4/30/87", "APR 30 1987", "apr-30-87", "April 30, 1987", "4.30.1987",
                             " 4//30//87 ", "/4/30/87/", "04/30/87 extra"})
        expect_date(text, 1987, 4, 30);
    expect_date("J 5 88", 1988, 1, 5);
    // An ambiguous abbreviation takes the first match in calendar order: June before July, March
    // before May.
    expect_date("Ju 5 88", 1988, 6, 5);
    expect_date("Ma 5 88", 1988, 3, 5);
    expect_date("Sept 5 88", 1988, 9, 5);
    expect_date("september 5 88", 1988, 9, 5);
}

TEST_F(DateParseTest, DayFirstForms) {
    preferences().month_first_dates = false;
    for (const char* text : {"30.4.87", "30 APR 1987", "30-april-87", "30/4/87"})
        expect_date(text, 1987, 4, 30);
}

TEST_F(DateParseTest, MissingMonthAndYearComeFromTheRememberedDateOrToday) {
    // Nothing remembered: today's month, the register year; both then remembered.
    expect_date("15", 1989, 3, 15);
    EXPECT_EQ(remembered_date().month, 3);
    EXPECT_EQ(remembered_date().year, 1989);
    expect_date("4/15", 1989, 4, 15);
    EXPECT_EQ(remembered_date().month, 4);

    // A remembered date outranks both today's month and the register year, so a bare 15 becomes 15
    // July 1985.
    remembered_date() = RememberedDate{7, 1985};
    expect_date("15", 1985, 7, 15);
    expect_date("2/3", 1985, 2, 3);

    preferences().month_first_dates = false;
    expect_date("3.2", 1985, 2, 3);
}

TEST_F(DateParseTest, DefaultYearFollowsTheFiscalYear) {
    // Offset 6 starts the fiscal year in July 1987 and ends it in June 1988, so August takes 1987
    // and June takes 1988.
    calendar = RegisterCalendar{1988, 6};
    expect_date("8/15", 1987, 8, 15);
    // Without this reset the year filled in above would be reused, giving June 1987.
    remembered_date() = RememberedDate{};
    expect_date("6/15", 1988, 6, 15);
}

TEST_F(DateParseTest, TwoDigitYearsTakeTheRegisterCentury) {
    calendar = RegisterCalendar{2003, 0};
    expect_date("1/5/03", 2003, 1, 5);
    calendar = RegisterCalendar{1989, 0};
    expect_error("1/5/03", "Only years between 1940 and 2099 are allowed. Input=1/5/03");
}

TEST_F(DateParseTest, YearsUpTo2099AreTyped) {
    calendar = RegisterCalendar{2030, 6};
    expect_date("7/17/29", 2029, 7, 17);
    expect_date("7/16/2029", 2029, 7, 16);
    expect_date("2/29/2096", 2096, 2, 29);
    expect_date("12/31/2099", 2099, 12, 31);
    expect_date("2/29/2099", 2099, 3, 1);
    remembered_date() = RememberedDate{};
    expect_date("8/15", 2029, 8, 15);
    expect_error("1/1/2100", "Only years between 1940 and 2099 are allowed. Input=1/1/2100");
}

TEST_F(DateParseTest, WithoutARegisterTodaysYearStandsForTheRegisterYear) {
    calendar = RegisterCalendar{};
    today = CivilDate{2007, 6, 1};
    set_program_today(date_encode(2007, 6, 1));
    expect_date("1/5/03", 2003, 1, 5);
    // The missing year is today's 2007, although the call before this one parsed a date in 2003.
    expect_date("2/9", 2007, 2, 9);
}

TEST_F(DateParseTest, LeapDayIsAlwaysAccepted) {
    expect_date("2/29/1988", 1988, 2, 29);
    // The 29th of February is accepted in a common year too, and encoding moves it to 1 March; the
    // 30th is refused even in a leap year, as the mistakes below show.
    expect_date("2/29/1987", 1987, 3, 1);
}

TEST_F(DateParseTest, MistakesInTheMonthFirstFormat) {
    expect_error("//", "Unknown date format - enter date as APR 30 1987 or 4/30/87. Input=//");
    expect_error("to 5", "Cannot interpret month: to. Input=to 5");
    expect_error("13/5/87", "Cannot interpret month: 13. Input=13/5/87");
    expect_error("0/5/87", "Cannot interpret month: 0. Input=0/5/87");
    expect_error("4/32/87", "Invalid day number: 32. Input=4/32/87");
    expect_error("4/x/87", "Invalid day number: x. Input=4/x/87");
    expect_error("1/1/1940", "Only years between 1940 and 2099 are allowed. Input=1/1/1940");
    expect_error("1/1/2100", "Only years between 1940 and 2099 are allowed. Input=1/1/2100");
    expect_error("1/1/7", "Only years between 1940 and 2099 are allowed. Input=1/1/7");
    expect_error("2/30/1988", "Invalid date: 2/30/1988");
    // Digits beyond the range of int do not wrap into a plausible number.
    expect_error("4294967300/5/87", "Cannot interpret month: 4294967300. Input=4294967300/5/87");
    // Cut to 32 bits, 4294967301 would be 5 and 4294969283 would be 1987, both acceptable values.
    expect_error("4/4294967301/87", "Invalid day number: 4294967301. Input=4/4294967301/87");
    expect_error("4/5/4294969283",
                 "Only years between 1940 and 2099 are allowed. Input=4/5/4294969283");
    expect_error("4/31/1987", "Invalid date: 4/31/1987");
}

TEST_F(DateParseTest, MistakesInTheDayFirstFormat) {
    preferences().month_first_dates = false;
    // This message has no full stop before its Input= part, unlike the month-first one, and it
    // echoes the text with its blanks.
    expect_error(" . ", "Unknown date format - enter date as 30 APR 1987 or 30.4.87 Input= . ");
    expect_error("to 5", "Invalid day number: to. Input=to 5");
    expect_error("5 Xyz 87", "Cannot interpret month: Xyz. Input=5 Xyz 87");
    expect_error("5.4.1939", "Only years between 1940 and 2099 are allowed. Input=5.4.1939");
    expect_error("31.4.87", "Invalid date: 31.4.87");
}

TEST_F(DateParseTest, OnlyTheFirstTwentyCharactersAreRead) {
    expect_date("4/30/87             99", 1987, 4, 30);
}

}  // namespace
}  // namespace velkor
