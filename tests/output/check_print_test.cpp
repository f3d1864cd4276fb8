/*
 * Prints checks through print_check() and compares the printer file line by line with the layout
 * that the format asks for. A test sets the format of the Checking account, opens a print job,
 * passes its job_ok through the checks, and closes the job before reading the result. The names
 * entry may be null. Amounts are in cents, so 123456 prints as $1234.56.
 */
#include "output/check_print.h"

#include "check_fixture.h"
#include "support/screen_at_waits.h"
#include "values/calendar.h"
#include "values/date_text.h"

namespace velkor {
namespace {

TEST_F(CheckTest, PlacesEveryItemWithTheAddressFromTheNamesEntry) {
    format().bytes = {1, 3, 12, 2, 5, 2, 60, 3, 1, 1, 70, 4, 10, 8, 1, 8};
    NameEntry entry;
    entry.name = "Smith, John Q.";
    entry.address = {"12 Elm Street", ";private note", "Springfield", ""};
    // The payee here is just "Smith"; the printed name comes from the names entry instead. The
    // comment is read from the register record given last.
    CheckToPrint check{account_, date_encode(1991, 1, 5), "Smith", 123456, "1001", comment_record_};

    std::int16_t job_ok = 0;
    print_open(kPrintPrinterOnly, job_ok);
    ASSERT_EQ(job_ok, 1);
    EXPECT_TRUE(print_check(check, &entry, false, job_ok));
    print_close(job_ok);

    EXPECT_EQ(printed_lines(), (Lines{
                                   "  Jan 5    91" + spaces(56) + "1001",
                                   "    John Q. Smith" + spaces(45) + "$1234.56",
                                   "One Thousand Two Hundred Thirty-Four & 56/100",
                                   "         12 Elm Street",
                                   "",
                                   "         Springfield",
                                   "",
                                   "Rent for January",
                               }));
}

TEST_F(CheckTest, TheYearColumnHoldsTheTwoDigitsOfAYearPast2029) {
    format().bytes = {1, 3, 12, 2, 5, 2, 60, 3, 1, 1, 70, 4, 10, 8, 1, 8};
    CheckToPrint check{account_, date_encode(2030, 1, 5), "Smith", 100, "1001", 0};
    std::int16_t job_ok = 0;
    print_open(kPrintPrinterOnly, job_ok);
    EXPECT_TRUE(print_check(check, nullptr, false, job_ok));
    print_close(job_ok);
    const Lines lines = printed_lines();
    ASSERT_FALSE(lines.empty());
    // The year starts in column 12 and takes two columns; 56 blanks then bring the check number to
    // column 70. Only the last two digits of 2030 are printed.
    EXPECT_EQ(lines[0], "  Jan 5    30" + spaces(56) + "1001");
}

TEST_F(CheckTest, ChecksKeepTheirLengthAndNeedBothAddressValues) {
    // Address line 5 with column 0 places no address; 21 lines per check and
    // no page break between checks.
    format().bytes = {2, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 21, 2, 21};
    CheckToPrint check{account_, date_encode(1991, 1, 5), "Acme", 50, "", 0};
    NameEntry entry;
    entry.address[0] = "Never printed";

    std::int16_t job_ok = 0;
    print_open(kPrintPrinterOnly, job_ok);
    // Switches paging off for the job, so that the two checks follow each other without a form
    // feed.
    print_no_paging();
    EXPECT_TRUE(print_check(check, &entry, false, job_ok));
    EXPECT_TRUE(print_check(check, &entry, false, job_ok));
    print_close(job_ok);

    const std::string out = contents("printer.out");
    EXPECT_EQ(out.find('\f'), out.rfind('\f')) << "only the form feed that ends the job";
    Lines lines = printed_lines();
    // Two checks of 21 lines make 42, so the second one starts at index 21. A check that printed
    // too few or too many lines would shift the next one.
    ASSERT_EQ(lines.size(), 42u);
    for (int first : {0, 21}) {
        // An amount below one dollar has no dollar words, so 50 cents gives the fraction alone.
        EXPECT_EQ(lines[first], "50/100") << "column 0 prints from the first column";
        EXPECT_EQ(lines[first + 1], trim_right(date_text(date_encode(1991, 1, 5), kDateStyleLong)));
        EXPECT_EQ(lines[first + 4], "") << "no address";
        EXPECT_EQ(lines[first + 20], "") << "no comment";
    }
}

TEST_F(CheckTest, ACheckWhoseWordsWouldBeCutIsPrintedOnlyWhenTheUserSays) {
    // $7,777,777.77 takes 91 characters in words; from column 1 nothing fits.
    format().bytes = {0, 0, 0, 1, 1, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 2};
    const CheckToPrint long_check{account_, date_encode(1991, 1, 5), "Acme", 777777777, "1002", 0};
    const CheckToPrint short_check{account_, date_encode(1991, 1, 5), "Bolt", 100, "1003", 0};
    std::int16_t job_ok = 0;
    print_open(kPrintPrinterOnly, job_ok);
    {
        // The two answers are for the two attempts at the long check; the short one between them
        // must use up neither.
        ScreenAtWaits waits(screen_, "ny");  // skip it; then print it anyway
        // A check skipped by the user still gives true, so the result does not tell whether it was
        // printed.
        EXPECT_TRUE(print_check(long_check, nullptr, false, job_ok));
        EXPECT_TRUE(print_check(short_check, nullptr, false, job_ok));
        EXPECT_TRUE(print_check(long_check, nullptr, false, job_ok));
        EXPECT_EQ(waits.waits(), 2u) << "no question for words that fit";
        EXPECT_GE(waits.first_wait_showing("Check 1002 to Acme for"), 0);
    }
    print_close(job_ok);
    const Lines lines = printed_lines();
    // Two checks of two lines were printed. The skipped one leaves no gap, which puts Bolt first.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Bolt");
    EXPECT_EQ(lines[2], "Acme");
    // The words are cut at 80 columns, so 11 of their 91 characters are lost once the user has
    // agreed.
    EXPECT_EQ(lines[3].size(), 80u);
}

TEST_F(CheckTest, TestModePrintsSampleTexts) {
    format().bytes = {1, 1, 0, 2, 1, 0, 0, 0, 0, 0, 0, 3, 5, 7, 1, 7};
    CheckToPrint check{account_, date_encode(1991, 3, 9), "This  is  the  payee", 123456, "ChkNum",
                       0};

    std::int16_t job_ok = 0;
    print_open(kPrintPrinterOnly, job_ok);
    // The third argument turns test mode on. Sample texts then stand in for the payee, address and
    // comment, although there is no names entry and the comment record is 0.
    EXPECT_TRUE(print_check(check, nullptr, true, job_ok));
    print_close(job_ok);

    EXPECT_EQ(printed_lines(), (Lines{
                                   trim_right(date_text(date_encode(1991, 3, 9), kDateStyleLong)),
                                   "<Payee from Name-and-Address file>",
                                   "    Address line number 1",
                                   "    Address line number 2",
                                   "    Address line number 3",
                                   "    Address line number 4",
                                   "This is where the comment will go.",
                               }));
}

}  // namespace
}  // namespace velkor
