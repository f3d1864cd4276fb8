/*
 * Checks the export command in two ways: the helpers for names, amounts and CSV fields are called
 * directly, and the built program is run on registers made in a scratch directory. The ExportRun
 * tests write or copy a register first, run the program through exported() or run_velkor(), and
 * compare the text that comes back or the file it wrote. Journal output is cut into single
 * transactions by transaction(), so that a test can compare one entry whole.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/csv_export.h"
#include "cli/journal_export.h"
#include "cli/mixed_register.h"
#include "support/fixture_files.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor::testing {

namespace {

// Counts without overlap, as each search starts after the last hit: "aa" is found once in "aaa".
// `piece` must not be empty, or the search would never move on.
int occurrences(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// The transaction of the journal whose first line holds `head`, up to its
// blank line.
std::string transaction(const std::string& journal, const std::string& head) {
    // Only the first hit counts. For a head on the very first line rfind gives npos, and npos + 1
    // wraps to 0, the start of the text; without a closing blank line substr runs to the end.
    const std::size_t at = journal.find(head);
    if (at == std::string::npos) return "";
    const std::size_t start = journal.rfind('\n', at) + 1;
    return journal.substr(start, journal.find("\n\n", at) - start);
}

// Each unsafe character becomes one underscore, so "@(" gives two. Runs of spaces shrink to one
// because two spaces end an account name in a journal. Byte 0x82 is é in the DOS code page, and a
// blank name still yields "_".
TEST(JournalNames, AccountNamesAreUtf8WithUnsafeCharactersReplaced) {
    struct {
        std::string name, expected;
    } cases[] = {
        {"Checking  ", "Assets:Checking"}, {"A:B;C@(x)", "Assets:A_B_C__x_"},
        {"Two   sp  ", "Assets:Two sp"},   {"Caf\x82", "Assets:Caf\xC3\xA9"},
        {"          ", "Assets:_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(journal_account("Assets:", c.name), c.expected) << c.name;
}

// A star, an exclamation mark or an opening parenthesis matters only as the first character, so
// the star after "Café" stays; a semicolon is replaced inside the text too.
TEST(JournalNames, DescriptionsCannotBeReadAsMarksCodesOrComments) {
    struct {
        std::string payee, expected;
    } cases[] = {
        {"Corner Market       ", "Corner Market"},
        {"*Star Cleaners", "_Star Cleaners"},
        {"!Urgent", "_Urgent"},
        {"(1234) Not a code", "_1234) Not a code"},
        {"Rent; July", "Rent_ July"},
        {"Caf\x82 *", "Caf\xC3\xA9 *"},
        {"                    ", "- no payee -"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(journal_description(c.payee), c.expected) << c.payee;
}

// Amounts are in cents: -123405 gives -1234.05. The LL makes the product 64 bits wide, as
// -6442450941 does not fit in 32. A CSV field is quoted only when it holds a comma, a quote or a
// line end, and inner quotes are doubled.
TEST(JournalNames, AmountsAndCsvFields) {
    EXPECT_EQ(decimal_amount(0), "0.00");
    EXPECT_EQ(decimal_amount(5), "0.05");
    EXPECT_EQ(decimal_amount(-123405), "-1234.05");
    EXPECT_EQ(decimal_amount(-2147483647LL * 3), "-64424509.41");
    EXPECT_EQ(csv_field("plain text"), "plain text");
    EXPECT_EQ(csv_field("a,b"), "\"a,b\"");
    EXPECT_EQ(csv_field("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csv_field("two\r\nlines"), "\"two\r\nlines\"");
}

class ExportRun : public ScratchTest {
  protected:
    // Exports the scratch directory's register and returns standard output. The checks are EXPECT,
    // since ASSERT cannot be used in a function that returns a value; a failed run is reported and
    // the test goes on.
    std::string exported(const std::string& options) {
        const CommandRun run = run_velkor("export " + options + " .", dir());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return run.out;
    }
};

TEST_F(ExportRun, JournalHoldsEachEntryOnceWithItsMarksCodesAndComments) {
    build_mixed_register(path("VELKOR.REG"));
    const std::string journal = exported("");
    SCOPED_TRACE(journal);

    EXPECT_NE(journal.find("Standard transaction sets are left out"), std::string::npos);
    // 3500.00 confirmed, of which the confirmed deposit of 2500.00 and
    // transfer of 500.00 are listed. The opening balances stand on the day
    // before the earliest line, which is before the fiscal year.
    const std::string opening = transaction(journal, "1990-06-19 * Opening balances");
    // The opening is what remains once the listed confirmed lines are taken back out: 3500.00 -
    // 2500.00 + 500.00 = 1500.00, the transfer being money paid out.
    EXPECT_NE(opening.find("    Assets:Checking  $1500.00\n"), std::string::npos) << opening;
    EXPECT_EQ(opening.find("Assets:Savings"), std::string::npos) << opening;

    // A missing opening would give npos, the largest position, and fail this comparison.
    EXPECT_LT(journal.find("Opening balances"), journal.find("1990-06-20 Before the year\n"));
    EXPECT_NE(journal.find("1990-07-01 * Employer\n"), std::string::npos);
    EXPECT_EQ(transaction(journal, "(1006) Landlord"),
              "1990-07-03 (1006) Landlord\n"
              "    ; July rent, paid \"late\"\n"
              "    Assets:Checking  $-950.00\n"
              "    Expenses:Rent  $950.00");
    // The standard set's Landlord line is a template: left out.
    EXPECT_EQ(occurrences(journal, "Landlord\n"), 1);

    // A split comes out as one transaction whose parts add up to the payment: 100.00 for food and
    // 200.00 moved to Savings make 300.00.
    EXPECT_EQ(transaction(journal, " Market"),
              "1990-08-10 Market\n"
              "    Assets:Checking  $-300.00\n"
              "    Expenses:Food  $100.00\n"
              "    Assets:Savings  $200.00");
    // One transaction for the pair; only the paying side is confirmed.
    EXPECT_EQ(transaction(journal, " Transfer"),
              "1990-09-15 Transfer\n"
              "    * Assets:Checking  $-500.00\n"
              "    Assets:Savings  $500.00");
    // The receiving record's own payee must not show up, or the transfer would be counted twice.
    EXPECT_EQ(occurrences(journal, "Payment (Checking)"), 0);
    // Income is negative in a journal, so the deposit of 60.00 is balanced by -40.00 and -20.00.
    EXPECT_EQ(transaction(journal, " Bank"),
              "1991-01-31 Bank\n"
              "    Assets:Savings  $60.00\n"
              "    Income:Salary  $-40.00\n"
              "    Income:Interest  $-20.00");
    EXPECT_NE(journal.find("1991-03-02 Caf\xC3\xA9\n    Assets:CASH  $-15.00"), std::string::npos);
}

// The receiving end is filed first here. The paying end is a copy with another kind, account and
// payee, so date and amount agree; the single transaction takes the paying end's payee.
TEST_F(ExportRun, TransferEndsFiledInEitherOrderMakeOneTransaction) {
    {
        RegisterBuilder books(path("VELKOR.REG"));
        const int checking = books.add_account("Checking");
        const int savings = books.add_account("Savings");
        Xact in;
        in.kind = TransferIn;
        in.account = static_cast<std::int16_t>(savings);
        in.date = date_encode(1991, 5, 1);
        in.amount = 7000;
        in.payee = fit("Payment (Checking)", 20);
        Xact out = in;
        out.kind = TransferOut;
        out.account = static_cast<std::int16_t>(checking);
        out.payee = fit("To savings", 20);
        books.add_xact(in);
        books.add_xact(out);
        books.finish();
        // The register is closed before the program, a separate process, opens the file.
        close_test_register();
    }
    const std::string journal = exported("");
    EXPECT_EQ(transaction(journal, "To savings"),
              "1991-05-01 To savings\n"
              "    Assets:Checking  $-70.00\n"
              "    Assets:Savings  $70.00")
        << journal;
    EXPECT_EQ(journal.find("Unmatched"), std::string::npos) << journal;
}

TEST_F(ExportRun, JournalOfTheHouseholdFixtureOpensAsItsOwnJournalDoes) {
    copy_fixture("household-1991.reg", path("VELKOR.REG"));
    const std::string journal = exported("--format journal");
    const std::string opening = transaction(journal, "Opening balances");
    EXPECT_NE(opening.find("Assets:Checking  $1500.00\n"), std::string::npos) << opening;
    EXPECT_NE(opening.find("Assets:Savings  $5000.00\n"), std::string::npos) << opening;
}

TEST_F(ExportRun, CsvHasAHeaderAndOneQuotedRowPerRecord) {
    build_mixed_register(path("VELKOR.REG"));
    // With --output the rows go to the file, so nothing is left for standard output.
    ASSERT_EQ(exported("--format csv --output out.csv"), "");
    std::ifstream file(path("out.csv"), std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> rows;
    // Splits at CR LF without regard to quotes, which works as long as no field of this register
    // holds a line end. Text after the last CR LF would not become a row.
    for (std::size_t start = 0, end; (end = csv.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        rows.push_back(csv.substr(start, end - start));
    ASSERT_EQ(rows.size(), 15u) << csv;  // the header and 14 records, the standard set's left out
    EXPECT_EQ(rows[0], "date,account,kind,payee,category,check number,confirmation,amount,comment");
    EXPECT_EQ(rows[1], "1990-06-20,Checking,payment,Before the year,Food,,,10.00,");
    EXPECT_EQ(rows[3],
              "1990-07-03,Checking,payment,Landlord,Rent,1006,,950.00,"
              "\"July rent, paid \"\"late\"\"\"");
    // Unlike the journal, the CSV gives the transfer part of the Market split a row of its own.
    // Amounts carry no sign here; the kind tells the direction.
    EXPECT_EQ(rows[6],
              "1990-08-10,Checking,split transfer out,Xfer (Savings),Xfer Out,,Split,200.00,");
    EXPECT_EQ(rows[13], "1991-03-02,CASH,payment,Caf\xC3\xA9,Food,,,15.00,");
    EXPECT_EQ(rows[14], "1991-06-30,Checking,payment,\"Grocer, Main St\",Food,,,25.50,");
}

TEST_F(ExportRun, RefusesUnknownFormatsAndOptionsAndTheRegisterAsOutput) {
    build_mixed_register(path("VELKOR.REG"));
    const std::vector<std::uint8_t> before = file_bytes(path("VELKOR.REG"));
    // The last case spells the register's path differently from its plain name, so the refusal
    // cannot rest on comparing the two texts.
    for (const std::string options :
         {"--format xml", "--output", "--colour", ". another", "--output ./VELKOR.REG"}) {
        const CommandRun run = run_velkor("export " + options, dir());
        EXPECT_EQ(run.status, 2) << options;
        EXPECT_NE(run.err.find("velkor: "), std::string::npos) << options;
        EXPECT_EQ(run.out, "") << options;
    }
    EXPECT_TRUE(file_bytes(path("VELKOR.REG")) == before);
}

}  // namespace

}  // namespace velkor::testing
