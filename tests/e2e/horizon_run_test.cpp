/*
 * Drives the real program through a pseudo-terminal, then runs it again as a command, to prove
 * that a register whose days run into 2030 is stored and read back correctly. Both tests begin
 * with create_and_enter, which builds the register and ends that program, so what follows works
 * from the file on disk. Keys are typed after the text that shows the program is ready for them.
 * The scratch directory in dir_ ties the runs together: it is the program's home, its working
 * directory and the place of the register and its output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "register/layout.h"
#include "register/record_codec.h"
#include "support/peer_balances.h"
#include "support/pinned_days.h"
#include "support/pseudo_terminal.h"
#include "support/register_fixture.h"
#include "support/screen_shows.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program keeping July 2029 - June 2030, a year past the last day
// (16 July 2029) that a day read as signed 16 bits could hold: the register
// is created at start-up and given an account, and three transactions are
// typed in, two of them dated after that day.
class HorizonRun : public ::testing::Test {
  protected:
    // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    void SetUp() override {
        char pattern[] = "/tmp/velkor-e2e-horizon-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string register_path() const { return dir_ + "/VELKOR.REG"; }

    // Returns void because the ASSERT macros leave by a plain return. The pinned day keeps the run
    // independent of the real clock.
    void start(PseudoTerminal& pty) const {
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(pty.spawn({VELKOR_BINARY},
                              {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir_,
                               testing::today_setting(testing::day_in_2030_registers())},
                              dir_));
    }
    static ::testing::AssertionResult shows(PseudoTerminal& pty,
                                            std::initializer_list<std::string> texts) {
        return testing::screen_shows_all(pty, texts);
    }
    // Waits for the screen, then types the keys.
    static void answer(PseudoTerminal& pty, std::initializer_list<std::string> screen,
                       const std::string& keys) {
        // The first text labels a failure, so the list must not be empty.
        ASSERT_TRUE(shows(pty, screen)) << *screen.begin();
        pty.send(keys);
    }
    // From the menu bar (told by its Analysis menu): File, Quit.
    static void quit(PseudoTerminal& pty) {
        answer(pty, {"Analysis"}, "1");
        answer(pty, {"Save register file"}, "q");
        ASSERT_EQ(pty.wait_exit(10000), 0);
    }

    // The register made and typed into, the program ended.
    void create_and_enter() {
        // The terminal is local to this method: quit has seen the program exit before a later run
        // opens the register.
        PseudoTerminal pty;
        start(pty);
        answer(pty, {"Cannot find: VELKOR.REG on"}, "c");
        // The year field holds this year before it is typed, and the form
        // takes keys only once it is shown: each answer is typed once the
        // one before shows as typed.
        answer(pty, {"Create Register File"}, "2028");
        // Delete removes the 8 and leaves 202, then 9 makes 2029. The literal is split because a
        // hex escape takes in the hex digits after it, and 9 would be read as part of it.
        answer(pty, {"Year: 2028"},
               "\x7f"
               "9\r");
        answer(pty, {"Year: 2029"}, "jul");
        answer(pty, {"Period: jul"}, "\r");
        answer(pty, {"First Month of Accounting Period: July"}, "\x1bg");
        answer(pty, {"file for July 2029 - June 2030?"}, "y");
        answer(pty, {"Register File Limits"}, "\x1bg");
        answer(pty, {"Transactions       Comments", "Future years"}, " ");

        // Setup, Accounts: the first row's name becomes Checking.
        answer(pty, {"Analysis"}, "5");
        answer(pty, {"New Year Carry Over"}, "a");
        // The right arrow moves across to the name before the text is typed.
        answer(pty, {"Accounts used: 15"},
               "\x1b[C"
               "Checking");
        answer(pty, {"  1 Checking"}, "\r");
        answer(pty, {"  1 Checking         $0.00"}, "\x1b");

        // Split for the same reason as the year: e is a hex digit. Alt-G above needs no split,
        // since g is not one.
        answer(pty, {"Analysis"},
               "\x1b"
               "e");  // Alt-E
        // The start of a name is enough: che is shown as Checking once the transaction is
        // finished.
        answer(pty, {" Enter Transactions ", "Account: "}, "che\r");
        answer(pty, {"Date: "}, "8/20/29\r");
        answer(pty, {"Payee: "}, "Corner Market\r");
        answer(pty, {"Expense Category: "}, "exp\r");
        answer(pty, {"Check Number: "}, "\r");
        answer(pty, {"Amount: $"}, "12.50\r");
        answer(pty, {"Comment: "}, "milk\r");
        // Enter keeps Checking, already in the field from the transaction before.
        answer(pty, {"Corner Market", "Account: Checking"}, "\r");
        answer(pty, {"Date: "}, "1/15/30\r");
        answer(pty, {"Payee: "}, "deposit\r");
        // The payee deposit turns the category prompt from Expense to Income, so the 300 is added
        // to the account.
        answer(pty, {"Income Category: "}, "inc\r");
        answer(pty, {"Check Number: "}, "\r");
        answer(pty, {"Amount: $"}, "300\r");
        answer(pty, {"Comment: "}, "\r");
        // Typing over the account puts the last expense on another one. Checking therefore ends at
        // 300.00 - 12.50 = 287.50, without the 20.00.
        answer(pty, {"Deposit", "Account: Checking"}, "cash\r");
        answer(pty, {"Date: "}, "6/30/30\r");
        answer(pty, {"Payee: "}, "Shop\r");
        answer(pty, {"Expense Category: "}, "exp\r");
        answer(pty, {"Check Number: "}, "\r");
        answer(pty, {"Amount: $"}, "20\r");
        answer(pty, {"Comment: "}, "\r");
        answer(pty, {"Shop", "Account: "}, "\x1b");
        quit(pty);
    }

    // What `velkor` with `arguments` prints, and its exit status.
    std::string velkor_output(const std::string& arguments, int& status) const {
        // The paths are quoted but the arguments are not, so one string can carry several options,
        // such as --from and its date.
        return testing::command_output("'" VELKOR_BINARY "' " + arguments + " '" + dir_ + "'",
                                       status);
    }
    void expect_sound() const {
        int status = -1;
        const std::string out = velkor_output("check", status);
        EXPECT_EQ(status, 0) << out;
    }
    int stored_version() const {
        // The temporary bytes live until the end of this full expression, long enough for the
        // header to be decoded and its version copied out.
        return decode_header(ConstBytes(file_bytes(register_path()).data(), kHeaderReadSize))
            .format_version;
    }
    // The journal export read by each peer: the accounts' balances.
    void expect_peers_agree(const testing::Balances& expected) const {
        int status = -1;
        const std::string journal = velkor_output("export", status);
        ASSERT_EQ(status, 0);
        // The unnamed stream is destroyed at the semicolon, which flushes and closes the file
        // before a peer reads it.
        std::ofstream(dir_ + "/export.journal") << journal;
        for (const char* peer : testing::kPeerPrograms) {
            // A peer that is not installed is passed over, not counted as a failure.
            if (!testing::peer_installed(peer)) continue;
            EXPECT_EQ(testing::peer_asset_balances(peer, dir_ + "/export.journal"), expected)
                << peer;
        }
    }

    std::string dir_;
};

TEST_F(HorizonRun, AYearEndingIn2030IsEnteredValidatedSearchedSummarisedAndExported) {
    create_and_enter();
    expect_sound();
    EXPECT_EQ(stored_version(), kLateDaysFormatVersion);

    PseudoTerminal pty;
    start(pty);
    answer(pty, {"Analysis"}, "1");
    answer(pty, {"Save register file"}, "v");
    answer(pty, {"It is recommended that you have", "Proceed"}, "\r");
    answer(pty, {"Totals", "August"}, " ");

    answer(pty, {"Analysis"},
           "\x1b"
           "v");  // Alt-V
    // Five tabs reach the first date. From 8/1/29 to 6/30/30 takes in all three transactions, the
    // last of them on the closing day itself.
    answer(pty, {" Transaction Search Criteria "}, "\t\t\t\t\t8/1/29\r");
    answer(pty, {"First date: Aug 1, 2029"}, "6/30/30\r");
    answer(pty, {"Last date: Jun 30, 2030"}, "f\r");
    answer(pty, {"Output: File"}, "\x1bg");
    answer(pty, {"Number of transactions: 3", "Cancel Print"}, "\r");
    answer(pty, {" Transaction Search Criteria "}, "\x1b");
    // The next wait is for the menu bar's text alone, so the window is first seen to be gone.
    ASSERT_TRUE(testing::screen_drops(pty, " Transaction Search Criteria "));

    answer(pty, {"Analysis"},
           "\x1b"
           "a");  // Alt-A
    ASSERT_TRUE(shows(pty, {"Account Summary", "Checking", "$287.50"}));
    pty.send("\x1b");
    quit(pty);
    expect_sound();

    std::ifstream file(dir_ + "/VELKOR.OUT", std::ios::binary);
    // Braces keep this from being parsed as a function declaration. The program has exited by now,
    // so its output is complete.
    const std::string out{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(out.find("Search Period: Aug 1, 2029 -  Jun 30, 2030\r\n"), std::string::npos);
    EXPECT_NE(out.find("Corner Market"), std::string::npos);
    EXPECT_NE(out.find("8/20/29"), std::string::npos);
    EXPECT_NE(out.find("6/30/30"), std::string::npos);

    int status = -1;
    const std::string summary = velkor_output("summary", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(summary.find("$287.50"), std::string::npos) << summary;
    // The range starts on the day after the last one that signed 16 bits could hold.
    const std::string listed = velkor_output("list --from 2029-07-17 --to 2030-06-30", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(listed.find("Search Period: Jul 17, 2029 -  Jun 30, 2030"), std::string::npos)
        << listed;
    // Both expenses count here whatever their account: 12.50 + 20.00 = 32.50.
    EXPECT_NE(listed.find("Total Of Expense Categories:     $32.50"), std::string::npos) << listed;
    const std::string csv = velkor_output("export --format csv", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(csv.find("2029-08-20"), std::string::npos) << csv;
    EXPECT_NE(csv.find("2030-06-30"), std::string::npos) << csv;
    // CASH's balance as the register keeps it is 0, which a peer leaves out.
    expect_peers_agree({{"Assets:Checking", 28750}});
}

// Carries the register over on screen, then decodes the file itself to see that late days survive
// the move into Previous Years.
TEST_F(HorizonRun, AYearEndingIn2030IsCarriedOverInto2031) {
    create_and_enter();
    PseudoTerminal pty;
    start(pty);
    answer(pty, {"Analysis"}, "5");
    answer(pty, {"New Year Carry Over"}, "n");
    answer(pty, {"GIVEN THE WARNING ABOVE"}, "y");
    answer(pty, {"New year's budget amounts", "=>last year's Budget"}, "\r");
    answer(pty, {"Enter the new year: 2031"}, "\r");
    answer(pty, {"Totals", "Prev. years"}, " ");
    quit(pty);
    expect_sound();

    const std::vector<std::uint8_t> bytes = file_bytes(register_path());
    const RegisterHeader header = decode_header(ConstBytes(bytes.data(), kHeaderReadSize));
    // The year is numbered by its end: July 2029 - June 2030 is followed by 2031.
    EXPECT_EQ(header.fiscal_year, 2031);
    EXPECT_EQ(header.format_version, kLateDaysFormatVersion);
    // The two unconfirmed Checking lines are carried under Previous Years,
    // each with its own day.
    const MonthIndex index = month_index_in(bytes, header.limits, kSlotPrevious);
    // Must stop the test on a mismatch, because the next lines read the first two dates.
    ASSERT_EQ(index.count, 2);
    EXPECT_EQ(index.dates[0], date_encode(2029, 8, 20));
    EXPECT_EQ(index.dates[1], date_encode(2030, 1, 15));
    // The carried lines still add up to the balance before the carry-over, in cents: 30000 - 1250
    // = 28750.
    expect_peers_agree({{"Assets:Checking", 28750}});
}

}  // namespace
}  // namespace velkor
