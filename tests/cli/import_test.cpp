// velkor import on copies of the household fixture: new statement lines filed
// once, lines the register holds matched and never doubled, bad input refused
// with the file and line named and nothing changed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "platform/file.h"
#include "platform/file_lock.h"
#include "support/fixture_files.h"
#include "support/peer_balances.h"
#include "support/pinned_days.h"
#include "support/register_fixture.h"

namespace velkor::testing {

namespace {

// A bank's semicolon CSV with a byte-order mark, CR LF, a debit and a credit
// column, decimal commas, quoted payees and a debit in parentheses. Its
// salary and rent are typed in the household register already.
constexpr const char* kAugust =
    "\xEF\xBB\xBF"
    "Date;Check;Description;Debit;Credit\r\n"
    "01.08.1990;;\"SALARY, ACME\";;2500,00\r\n"
    "03.08.1990;1007;Landlord;950,00;\r\n"
    "05.08.1990;;\"CORNER MARKET\";45,10;\r\n"
    "05.08.1990;;\"CORNER MARKET\";45,10;\r\n"
    "20.08.1990;;FEE;(2,50);\r\n";

// Columns are counted from one, and "skip 1" passes over the heading. The patterns after "if" are
// in lower case yet match CORNER MARKET and ONLINE TO SAVINGS, anywhere in the payee. A category
// rule chooses the other account of the entry; a transfer rule makes a pair with the named account
// instead.
constexpr const char* kBankRules =
    "separator ;\nskip 1\ndate 1 %d.%m.%Y\ncheck 2\npayee 3\ndebit 4\ncredit 5\n"
    "decimal-mark ,\naccount Checking\nif corner market\n  category Groceries\n"
    "if to savings\n  transfer Savings\n";

// The household Checking after validation, in cents.
constexpr long long kCheckingBefore = 1795800;

// Gives each test its own household register, bank rules and August statement. Tests run the
// program on them and then compare its report, the register's bytes or the Checking balance,
// depending on what the import should have left behind.
class Import : public ScratchTest {
  protected:
    // The base class sets up first, before path() is used to place the three files.
    void SetUp() override {
        ScratchTest::SetUp();
        copy_fixture("household-1991.reg", path("VELKOR.REG"));
        write("bank.rules", kBankRules);
        write("august.csv", kAugust);
    }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a command reads it. Binary mode keeps the CR LF pairs as given.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    // Runs with bank.rules; a test that needs other rules or none calls run_velkor itself. `files`
    // is pasted into the shell line as it stands, so several names may be given with spaces
    // between them.
    CommandRun import(const std::string& files, const std::string& options = "") {
        return run_velkor("import --rules bank.rules " + options + " " + files, dir());
    }

    // The register passes check, and the peers read its journal with this
    // balance of Checking.
    void expect_checking(long long cents) {
        // A failed ASSERT leaves only this helper, and the calling test carries on with its next
        // line.
        ASSERT_EQ(run_velkor("check .", dir()).status, 0);
        const CommandRun exported = run_velkor("export -o out.journal .", dir());
        ASSERT_EQ(exported.status, 0) << exported.err;
        // Peers that are not installed are passed over, so on a machine with none of them the
        // balance itself is not compared, only that check and export succeed.
        for (const char* peer : kPeerPrograms) {
            if (!peer_installed(peer)) continue;
            EXPECT_EQ(peer_asset_balances(peer, path("out.journal"))["Assets:Checking"], cents)
                << peer;
        }
    }
};

// Salary and rent are the two matched lines; both market lines and the fee are the three added.
// The two market lines are alike in every field and must still be filed as two purchases.
TEST_F(Import, NewLinesAreFiledOnceAndTypedOnesMatched) {
    const CommandRun first = import("august.csv");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("added 3, matched 2, skipped 0\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("; matches statement line 3 (1990-08-03 Landlord -950.00)"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("1990-08-05 CORNER MARKET\n"
                             "    ; added from statement line 4 (1990-08-05 CORNER MARKET -45.10)\n"
                             "    Assets:Checking  $-45.10\n"
                             "    Expenses:Groceries  $45.10\n"),
              std::string::npos)
        << first.out;
    // No rule names FEE, so it lands in the general expense category. Its debit in parentheses is
    // still money paid out, as the positive expense shows.
    EXPECT_NE(first.out.find("Expenses:Expen Misc  $2.50"), std::string::npos) << first.out;
    // Only added lines move the balance: 45.10 + 45.10 + 2.50 = 92.70, or 9270 cents. Salary and
    // rent were in it before.
    expect_checking(kCheckingBefore - 9270);

    const std::vector<std::uint8_t> imported = file_bytes(path("VELKOR.REG"));
    const CommandRun again = import("august.csv");
    ASSERT_EQ(again.status, 0) << again.err;
    // The second run must leave the register identical byte for byte, not merely with the same
    // balance.
    EXPECT_EQ(file_bytes(path("VELKOR.REG")), imported);
    EXPECT_NE(again.out.find("added 0, matched 0, skipped 5 (5 imported before)"),
              std::string::npos)
        << again.out;
    expect_checking(kCheckingBefore - 9270);

    // An identities file lost after the register was written: the lines the
    // import filed are recognised in the register itself.
    std::filesystem::remove(path("VELKOR.IMP"));
    // Without VELKOR.IMP no line counts as imported before, so none is skipped. All five find
    // their entries in the register instead: the two typed ones and the three the first run filed.
    const CommandRun lost = import("august.csv");
    ASSERT_EQ(lost.status, 0) << lost.err;
    EXPECT_NE(lost.out.find("added 0, matched 5"), std::string::npos) << lost.out;
    expect_checking(kCheckingBefore - 9270);
}

TEST_F(Import, AnOverlappingStatementAddsOnlyItsNewLines) {
    ASSERT_EQ(import("august.csv").status, 0);
    // This statement holds one CORNER MARKET line where August had two. It counts as the first of
    // those, so it is skipped along with the fee, and only the transfer is new.
    write("later.csv",
          "Date;Check;Description;Debit;Credit\r\n"
          "05.08.1990;;\"CORNER MARKET\";45,10;\r\n"
          "20.08.1990;;FEE;(2,50);\r\n"
          "25.08.1990;;ONLINE TO SAVINGS;100,00;\r\n");
    const CommandRun run = import("later.csv");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("added 1, matched 0, skipped 2 (2 imported before)"), std::string::npos)
        << run.out;
    // The transfer is a pair: Checking pays, Savings receives.
    EXPECT_NE(run.out.find("    Assets:Checking  $-100.00\n    Assets:Savings  $100.00\n"),
              std::string::npos)
        << run.out;
    // The 92.70 of August and the transfer of 100.00 are both gone from Checking.
    expect_checking(kCheckingBefore - 9270 - 10000);
}

// The card line of 11 August lies one day from each of two shop entries of the same amount, so
// neither can be preferred. It is added as a new entry, and the report names both candidates for
// the user to judge.
TEST_F(Import, TwoCandidatesAreNeverMergedOnAGuess) {
    write("shops.csv",
          "Date;Check;Description;Debit;Credit\n"
          "10.08.1990;;SHOP NORTH;10,00;\n"
          "12.08.1990;;SHOP SOUTH;10,00;\n");
    ASSERT_EQ(import("shops.csv").status, 0);
    write("card.rules", "date 1 %Y-%m-%d\npayee 2\namount 3\naccount Checking\n");
    // The second line has the payee and amount of SHOP NORTH but comes twenty days later, and it
    // is added as well.
    write("card.csv", "1990-08-11,SHOP,-10.00\n1990-08-30,SHOP NORTH,-10.00\n");
    const CommandRun run = run_velkor("import --rules card.rules card.csv", dir());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("; added from statement line 1 (1990-08-11 SHOP -10.00); not merged "
                           "with any of 1990-08-10 SHOP NORTH 10.00 and 1990-08-12 SHOP SOUTH "
                           "10.00"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("added 2, matched 0"), std::string::npos) << run.out;
    // Four payments of 10.00 stand in the register in the end, two from each statement: 4000
    // cents.
    expect_checking(kCheckingBefore - 4000);
}

// A three-month OFX statement of Checking, and then an overlapping CSV of
// it: each bank line is filed once, the lines typed already are matched,
// and the account's balance at the statement's closing date is the
// statement's closing balance.
TEST_F(Import, AnOfxStatementAndAnOverlappingCsvAddEachBankLineOnce) {
    std::string ofx =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
        "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
        "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
        "<DTSERVER>19901101<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\r\n"
        "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS>"
        "<CURDEF>USD<BANKACCTFROM><BANKID>121000<ACCTID>5550123<ACCTTYPE>CHECKING</"
        "BANKACCTFROM>\r\n"
        "<BANKTRANLIST><DTSTART>19900801<DTEND>19901031\r\n";
    // Each row holds the date, the amount, the name and the check number, which is empty for lines
    // without a check.
    const char* lines[][4] = {
        {"19900801", "2500.00", "SALARY ACME", ""},   {"19900803", "-950.00", "CHECK", "1007"},
        {"19900814", "-5.00", "SERVICE FEE", ""},     {"19900901", "2500.00", "SALARY ACME", ""},
        {"19900903", "-950.00", "CHECK", "1008"},     {"19900915", "-200.00", "TO SAVINGS", ""},
        {"19900920", "-300.00", "CITY SERVICES", ""}, {"19901001", "2500.00", "SALARY ACME", ""},
        {"19901003", "-950.00", "CHECK", "1009"},     {"19901010", "-60.00", "ATM WITHDRAWAL", ""},
        {"19901025", "1.25", "INTEREST", ""},
    };
    int id = 0;
    // Every line gets a FITID of its own from the counter, the identity by which a bank marks a
    // transaction. The CHECKNUM tag is written only when there is a number, as the first character
    // of an empty string is the zero that ends it.
    for (const auto& line : lines) {
        ofx += std::string("<STMTTRN><TRNTYPE>OTHER<DTPOSTED>") + line[0] + "<TRNAMT>" + line[1] +
               "<FITID>2024" + std::to_string(++id) + (*line[3] ? "<CHECKNUM>" : "") + line[3] +
               "<NAME>" + line[2] + "</STMTTRN>\r\n";
    }
    ofx +=
        "</BANKTRANLIST><LEDGERBAL><BALAMT>7094.25<DTASOF>19901031</LEDGERBAL>"
        "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
    write("quarter.ofx", ofx);
    const CommandRun first = run_velkor("import --account Checking quarter.ofx", dir());
    ASSERT_EQ(first.status, 0) << first.err;
    // The eight matches are three salaries, three rent checks, the transfer to Savings and the
    // CITY SERVICES payment. The service fee, the cash withdrawal and the interest are new. The
    // checks carry the name CHECK, not Landlord, and are matched all the same.
    EXPECT_NE(first.out.find("added 3, matched 8, skipped 0\n"
                             "balance of Checking on 1990-10-31: 7094.25, as the statement says\n"),
              std::string::npos)
        << first.out;

    // A matched line is shown as the whole entry it belongs to.
    EXPECT_NE(first.out.find("    ; matches statement line "), std::string::npos) << first.out;
    // The bank shows one payment of 300.00 where the register has a split of 180.00 and 120.00, so
    // the match has to be made on the entry's total.
    EXPECT_NE(first.out.find("    Assets:Checking  $-300.00\n    Expenses:Utilities  $180.00\n"
                             "    Expenses:Medical  $120.00\n"),
              std::string::npos)
        << first.out;

    write("autumn.csv",
          "Date;Check;Description;Debit;Credit\r\n"
          "10.10.1990;;ATM WITHDRAWAL;60,00;\r\n"
          "25.10.1990;;INTEREST;;1,25\r\n"
          "01.11.1990;;SALARY ACME;;2500,00\r\n"
          "03.11.1990;1010;Landlord;950,00;\r\n"
          "07.11.1990;;SERVICE FEE;5,00;\r\n");
    // The CSV has no FITIDs, so nothing is skipped as imported before. The withdrawal and the
    // interest match what the OFX import filed, salary and rent match typed entries, and only the
    // November fee is added.
    const CommandRun overlap = import("autumn.csv");
    ASSERT_EQ(overlap.status, 0) << overlap.err;
    EXPECT_NE(overlap.out.find("added 1, matched 4, skipped 0\n"), std::string::npos)
        << overlap.out;

    // The CSV import in between must not disturb the identities kept for the OFX lines: all eleven
    // are still known.
    const CommandRun again = run_velkor("import --account Checking quarter.ofx", dir());
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("added 0, matched 0, skipped 11 (11 imported before)\n"
                             "balance of Checking on 1990-10-31: 7094.25, as the statement says\n"),
              std::string::npos)
        << again.out;
    // In cents: the August fee, the withdrawal, the interest received and the November fee,
    // together 68.75 less than before.
    expect_checking(kCheckingBefore - 500 - 6000 + 125 - 500);
}

#ifdef VELKOR_FAULT_INJECTION
// The import killed at changes of the file system spread over a whole run
// (the fault layer of a test build), its writes also torn part-way: the
// register afterwards holds none or all of the statement, and the import run
// again leaves it holding each line once.
TEST_F(Import, CrashAnywhereLeavesNoneOrAllAndTheNextRunCompletesIt) {
    // Every round below starts again from these bytes, so the rounds do not depend on one another.
    const std::vector<std::uint8_t> original = file_bytes(path("VELKOR.REG"));
    const auto journal = [&] {
        const CommandRun exported = run_velkor("export .", dir());
        EXPECT_EQ(exported.status, 0) << exported.err;
        return exported.out;
    };
    const std::string before = journal();
    const std::string tally = path("tally");
    // A first run without a fault counts the changes into the tally file. It goes through
    // run_command, not run_velkor, so that the fault variable can stand in front of the program.
    ASSERT_EQ(run_command("VELKOR_FAULT_TALLY=" + quoted(tally) + " " +
                              today_setting(day_in_1991_registers()) + " " + quoted(VELKOR_BINARY) +
                              " import --rules bank.rules august.csv",
                          dir())
                  .status,
              0);
    // A tally that cannot be read leaves 0 here, and the next check then stops the test before it
    // would loop over nothing.
    long changes = 0;
    std::ifstream(tally) >> changes;
    ASSERT_GT(changes, 5);
    // The journals from before and after this complete run are the only two states an interrupted
    // run may leave.
    const std::string after = journal();
    ASSERT_NE(after, before);

    // About a dozen changes spread over the run, and its last.
    std::vector<long> points;
    // With 40 changes the step is 40 / 12 = 3, giving the points 1, 4 and so on to 37, and then
    // 40. The step is at least 1, as a tally below 12 would otherwise give a step of 0 and an
    // endless loop.
    for (long at = 1; at < changes; at += std::max(1L, changes / 12))
        points.push_back(at);
    points.push_back(changes);
    for (const long at : points) {
        for (const char* action : {"kill", "tear"}) {
            std::ofstream(path("VELKOR.REG"), std::ios::binary)
                .write(reinterpret_cast<const char*>(original.data()),
                       static_cast<std::streamsize>(original.size()));
            // The identities file has to go with the restored register; one left from an earlier
            // round would make the import skip lines the register no longer holds.
            std::filesystem::remove(path("VELKOR.IMP"));
            const CommandRun killed = run_command(
                "VELKOR_FAULT_AT=" + std::to_string(at) + " VELKOR_FAULT_ACTION=" + action + " " +
                    today_setting(day_in_1991_registers()) + " " + quoted(VELKOR_BINARY) +
                    " import --rules bank.rules august.csv",
                dir());
            // An exit status of zero would mean that the fault did not stop the run.
            EXPECT_NE(killed.status, 0) << action << " at " << at;
            const std::string left = journal();
            EXPECT_TRUE(left == before || left == after) << action << " at " << at;
            // The run after the crash is a plain import with no repair step before it. Whether it
            // files the lines or finds them already there, the journal must come out the same.
            const CommandRun again = import("august.csv");
            EXPECT_EQ(again.status, 0) << action << " at " << at << ": " << again.err;
            EXPECT_EQ(journal(), after) << action << " at " << at;
            EXPECT_EQ(run_velkor("check .", dir()).status, 0) << action << " at " << at;
        }
    }
}
#endif

// The report counts exactly what a real import would, while neither the register changes nor an
// identities file appears.
TEST_F(Import, ADryRunChangesNothing) {
    const std::vector<std::uint8_t> before = file_bytes(path("VELKOR.REG"));
    const CommandRun run = import("august.csv", "--dry-run");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("added 3, matched 2, skipped 0\n"), std::string::npos) << run.out;
    EXPECT_EQ(file_bytes(path("VELKOR.REG")), before);
    EXPECT_FALSE(std::filesystem::exists(path("VELKOR.IMP")));
}

TEST_F(Import, BadInputIsRefusedWithNothingChanged) {
    std::string crowded = "Date;Check;Description;Debit;Credit\n";
    // The rows differ in their payee, so none is a repeat of another.
    for (int i = 0; i < 1501; ++i)
        crowded += "10.08.1990;;SHOP " + std::to_string(i) + ";1,00;\n";
    // This file is named after the good august.csv in the last case, which shows that files given
    // together are taken or refused as one: the good one must not be filed either.
    write("crowded.csv", crowded);
    write("baddate.csv",
          "Date;Check;Description;Debit;Credit\n01.08.1990;;A;1,00;\n31.02.1990;;B;1,00;\n");
    write("badamount.csv", "Date;Check;Description;Debit;Credit\n01.08.1990;;A;1,0x;\n");
    write("other.rules", "date 1 %Y-%m-%d\npayee 2\namount 3\naccount Brokerage\n");
    write("nocategory.rules",
          "date 1 %Y-%m-%d\npayee 2\namount 3\naccount Checking\nif a\n  category Yachts\n");
    write("plain.csv", "1990-08-01,A,-1.00\n");
    // `error` is looked for anywhere in standard error, so a case may give just the part that
    // matters.
    const struct {
        const char* arguments;
        const char* error;
    } cases[] = {
        {"import --rules bank.rules baddate.csv",
         "velkor: baddate.csv:3: the date \"31.02.1990\" does not read as %d.%m.%Y\n"},
        {"import --rules bank.rules badamount.csv",
         "velkor: badamount.csv:2: the row needs one amount, in the debit or in the credit "
         "column\n"},
        {"import --rules other.rules plain.csv",
         "velkor: plain.csv: no account Brokerage in the register\n"},
        {"import --rules nocategory.rules plain.csv",
         "velkor: plain.csv:1: no expense category Yachts in the register\n"},
        {"import plain.csv", "velkor: plain.csv: a CSV statement needs --rules FILE\n"},
        {"import --rules bank.rules missing.csv",
         "velkor: cannot open missing.csv: No such file or directory\n"},
        {"import --rules bank.rules august.csv crowded.csv", "nothing imported\n"},
    };
    const std::vector<std::uint8_t> before = file_bytes(path("VELKOR.REG"));
    for (const auto& c : cases) {
        const CommandRun run = run_velkor(c.arguments, dir());
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.arguments << "\n" << run.err;
        EXPECT_EQ(file_bytes(path("VELKOR.REG")), before) << c.arguments;
        EXPECT_FALSE(std::filesystem::exists(path("VELKOR.IMP"))) << c.arguments;
        // A new register half prepared must not stay behind under this name after a refusal.
        EXPECT_FALSE(std::filesystem::exists(path("VELKOR.REG.new"))) << c.arguments;
    }
}

TEST_F(Import, AnIdentitiesFileThatIsNoFileStopsTheImport) {
    // A FIFO exists but holds no identities. Taking it for an empty file would let the import go
    // on without knowing what was imported before.
    ASSERT_EQ(::mkfifo(path("VELKOR.IMP").c_str(), 0600), 0);
    const std::vector<std::uint8_t> before = file_bytes(path("VELKOR.REG"));
    const CommandRun run = import("august.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("VELKOR.IMP is not a regular file"), std::string::npos) << run.err;
    EXPECT_EQ(file_bytes(path("VELKOR.REG")), before);
}

// The lock is held by this process while the program runs as another, so `writer` must stay open
// until the command has returned.
TEST_F(Import, ARegisterInUseIsLeftAlone) {
    File writer;
    ASSERT_TRUE(writer.open(path("VELKOR.REG"), File::Mode::ReadWrite));
    ASSERT_EQ(lock_for_writing(writer.descriptor()), LockResult::Held);
    const CommandRun run = import("august.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is in use by another VELKOR."), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path("VELKOR.IMP")));
}

}  // namespace

}  // namespace velkor::testing
