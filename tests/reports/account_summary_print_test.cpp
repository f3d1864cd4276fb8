#include <gtest/gtest.h>

#include <string>

#include "reports/account_summary.h"
#include "summary_fixture.h"

namespace velkor {
namespace {

using SummaryPrintTest = SummaryTest;

const std::string kHeadings =
    std::string(60, ' ') + "Date: Mar 15, 1991 \r\n" + std::string(31, ' ') + "ACCOUNT SUMMARY" +
    std::string(34, ' ') + "\r\n" +
    "< < Confirmed > > ACCOUNT   < < Unconfirmed . . . . . . . . . . Unconfirmed > > \r\n"
    " Balance    Date   * * *     Deposits        Debits      Oldest Newest  Balance \r\n";

TEST_F(SummaryPrintTest, FileOutputHasTheHeadingsAndOneDoubleSpacedLinePerAccount) {
    three_accounts();
    preferences().printout_destination = OutputDest::File;
    print_account_summary();
    EXPECT_EQ(contents("VELKOR.OUT"),
              kHeadings +
                  "\r\n -$200.00    -   Visa           $0.00 ( 0)   $75.25 ( 3) Mar 1  Mar 10  "
                  "-$275.25\r\n"
                  "\r\n $1234.56 Jan 31 Checking      $50.00 ( 2)    $0.00 ( 0) Feb 2  Feb 20  "
                  "$1284.56\r\n");
    EXPECT_FALSE(print_job_open());
    EXPECT_EQ(preferences().lines_per_page, 60);
}

TEST_F(SummaryPrintTest, ARegisterWithOnlyCashPrintsTheHeadingsAlone) {
    book().finish();
    preferences().printout_destination = OutputDest::File;
    print_account_summary();
    EXPECT_EQ(contents("VELKOR.OUT"), kHeadings);
}

// A file job has no pages, so its list is always double spaced and never
// broken by a form feed.
TEST_F(SummaryPrintTest, AFileIsDoubleSpacedWhateverTheLengthOfTheList) {
    RegisterBuilder& builder = book({200, 40, 10, 40});
    add_numbered_accounts(builder, 39);
    builder.finish();
    preferences().printout_destination = OutputDest::File;
    print_account_summary();
    std::string printed = contents("VELKOR.OUT");
    EXPECT_NE(printed.find("Balance \r\n\r\n    $0.00"), std::string::npos);
    EXPECT_NE(printed.find("$0.00\r\n\r\n    $0.00 Mar 15 Acct39"), std::string::npos);
    EXPECT_EQ(printed.find("FORM FEED"), std::string::npos);
}

TEST_F(SummaryPrintTest, LineFields) {
    struct Case {
        AccountState state;
        std::string line;
    };
    const Case cases[] = {
        // Nothing unconfirmed: dashes for the dates; a date of an earlier
        // year shows its month and year.
        {{.confirmed = 500000, .confirmed_date = day(1990, 12, 31)},
         " $5000.00 Dec 90 Savings        $0.00 ( 0)    $0.00 ( 0)   -      -     $5000.00"},
        // From 100 on a count loses its parentheses.
        {{.deposits = 123456,
          .deposit_count = 120,
          .oldest = day(1991, 1, 2),
          .newest = day(1991, 3, 9)},
         "    $0.00    -   Savings     $1234.56  120    $0.00 ( 0) Jan 2  Mar 9   $1234.56"},
        // Amounts too wide for their columns are written in whole units.
        {{.confirmed = 1999999999,
          .debits = 123456789,
          .debit_count = 1,
          .oldest = day(1991, 3, 1),
          .newest = day(1991, 3, 1)},
         "$20000000    -   Savings        $0.00 ( 0) $1234568 ( 1) Mar 1  Mar 1  $18765432"},
    };
    RegisterBuilder& builder = book();
    int savings = builder.add_account("Savings");
    builder.finish();
    for (const Case& c : cases) {
        set_state(savings, c.state);
        EXPECT_EQ(summary_print_line(savings), c.line);
    }
}

// The list is double spaced when fewer accounts than half the page less three
// lines are listed: with 66 lines a page, up to 30.
TEST_F(SummaryPrintTest, WithSixtySixLinesAPageUpToThirtyAccountsAreDoubleSpaced) {
    preferences().lines_per_page = 66;
    for (int accounts : {30, 31}) {
        SCOPED_TRACE(accounts);
        RegisterBuilder& builder = book({200, 40, 10, 40});
        add_numbered_accounts(builder, accounts);
        builder.finish();
        std::remove("printer.out");
        print_account_summary();
        std::string printed = contents("printer.out");
        int lines = 0;
        int blank = 0;
        for (std::size_t at = 0; (at = printed.find("\n\r", at)) != std::string::npos; at += 2) {
            ++lines;
            if (at >= 2 && printed.compare(at - 2, 2, "\n\r") == 0) ++blank;
        }
        bool doubled = accounts == 30;
        EXPECT_EQ(lines, 4 + (doubled ? 2 : 1) * accounts);
        EXPECT_EQ(blank, doubled ? accounts : 0);
        // The page is ejected at the end.
        EXPECT_EQ(printed.substr(printed.size() - 9), "$0.00\n\r\x0c\x0d");
    }
}

}  // namespace
}  // namespace velkor
