#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/mixed_register.h"
#include "cli/printable_text.h"
#include "cli/private_register.h"
#include "register/header_io.h"
#include "register/layout.h"
#include "register/register_io.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor::testing {

namespace {

TEST(PrintableText, ControlsAndMalformedBytesBecomeQuestionMarks) {
    struct {
        std::string text, shown;
    } cases[] = {
        {"plain text\n", "plain text\n"},
        {"\x1b[2Jcleared", "?[2Jcleared"},
        {"title\x1b]0;owned\x07", "title?]0;owned?"},
        {"del\x7f", "del?"},
        {"csv,row\r\n", "csv,row\r\n"},
        {"over\rwrite", "over?write"},
        {"tab\tkept", "tab\tkept"},
        {"C1 \xc2\x9b"
         "31m",
         "C1 ?31m"},  // U+009B, the 8-bit CSI
        {"raw \x9b"
         "31m",
         "raw ?31m"},                                              // a lone code-page byte
        {"caf\xc3\xa9 \xe2\x98\xba", "caf\xc3\xa9 \xe2\x98\xba"},  // é and the smiley
        {"cut \xe2\x98", "cut ??"},
        {"overlong \xc0\xaf", "overlong ??"},
        {"surrogate \xed\xa0\x80", "surrogate ???"},
        // Long plain runs are taken eight bytes at a time up to what is not plain.
        {"a long plain run, then\x1b[m and more", "a long plain run, then?[m and more"},
        {"sixteen bytes ok\x7f, then caf\xc3\xa9\x01", "sixteen bytes ok?, then caf\xc3\xa9?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printable_text(c.text), c.shown) << c.text;
}

Xact payment(int account, int category, Money cents, std::string_view payee) {
    Xact xact;
    xact.kind = Payment;
    xact.account = static_cast<std::int16_t>(account);
    xact.category = static_cast<std::int16_t>(category);
    xact.date = date_encode(1991, 3, 2);
    xact.amount = cents;
    xact.payee = fit(payee, 20);
    xact.check_number = fit("", 6);
    xact.confirmation = fit("", 6);
    return xact;
}

// True when every byte is printable UTF-8 text, line ends and CR LF aside.
bool printable(const std::string& text) { return printable_text(text) == text; }

class HostileRegister : public ScratchTest {
  protected:
    // A register whose names and payee hold escape sequences, its figures
    // not posted (check names the account it would rebuild).
    void build_with_escapes() {
        RegisterBuilder books(path("VELKOR.REG"));
        const int account = books.add_account(
            "\x1b[2J\x9b"
            "31m");
        const int expense = books.add_expense("\x1b]0;x\x07");
        books.add_xact(payment(account, expense, 1250, "\x1b[5mPayee\x7f\x0d"), "\x1b[8m");
        books.finish();
        close_test_register();
    }
};

TEST_F(HostileRegister, EscapesInTheRegisterReachNoTerminalOrJournal) {
    build_with_escapes();
    // Byte 27 shows as the screens show it: the left arrow, U+2190.
    const std::string arrow = "\xe2\x86\x90";
    for (const char* command :
         {"summary .", "check .", "export .", "export --format csv .", "export --format postings .",
          "list .", "report cash-flow .", "report categories ."}) {
        const CommandRun run = run_velkor(command, dir());
        SCOPED_TRACE(command);
        EXPECT_LE(run.status, 1) << run.err;
        EXPECT_TRUE(printable(run.out)) << run.out;
        EXPECT_TRUE(printable(run.err)) << run.err;
        EXPECT_NE(run.out.find(arrow), std::string::npos) << run.out;
    }
    if (!installed("hledger")) return;
    ASSERT_EQ(run_velkor("export --output books.journal .", dir()).status, 0);
    const CommandRun peer = run_command("hledger --strict -f books.journal balance", dir());
    EXPECT_EQ(peer.status, 0) << peer.err;
}

TEST_F(HostileRegister, EscapesInPathsAndArgumentsAreNotEchoed) {
    const CommandRun option = run_velkor("export --\x1b[2J .", dir());
    EXPECT_EQ(option.status, 2);
    EXPECT_NE(option.err.find("unknown option --?[2J"), std::string::npos) << option.err;
    const CommandRun directory = run_velkor("check " + quoted("no\x1b]0;where"), dir());
    EXPECT_EQ(directory.status, 2);
    EXPECT_NE(directory.err.find("no?]0;where/VELKOR.REG"), std::string::npos) << directory.err;
}

// A FIFO or a directory in the register's place is refused at once: the
// command never waits for a writer that does not come.
TEST_F(HostileRegister, AnythingButARegularFileIsRefused) {
    struct {
        const char* what;
        void (*make)(const std::string& path);
    } places[] = {
        {"FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"directory", [](const std::string& at) { std::filesystem::create_directory(at); }},
    };
    for (const auto& place : places) {
        std::filesystem::remove_all(path("VELKOR.REG"));
        place.make(path("VELKOR.REG"));
        for (const char* command : {"check .", "export ."}) {
            SCOPED_TRACE(std::string(place.what) + ": " + command);
            const CommandRun run =
                run_command("timeout 60 " + quoted(VELKOR_BINARY) + " " + command, dir());
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_NE(run.err.find("VELKOR.REG is not a regular file."), std::string::npos)
                << run.err;
        }
    }
}

// Bytes past the longest register its header allows (here a sparse quarter
// of a gigabyte) are never read, and the register checks as before.
TEST_F(HostileRegister, AGiantSparseRegisterIsReadOnlyAsFarAsItsHeaderReaches) {
    build_mixed_register(path("VELKOR.REG"));
    validate_in_place(dir());
    const auto length = static_cast<std::int64_t>(std::filesystem::file_size(path("VELKOR.REG")));
    std::filesystem::resize_file(path("VELKOR.REG"), std::uintmax_t{256} << 20);
    {
        PrivateRegister reg;
        std::string reason;
        ASSERT_TRUE(reg.open(dir(), reason)) << reason;
        EXPECT_EQ(register_file().length(), length + kRecordSize);
    }
    const CommandRun run = run_velkor("check .", dir());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
}

// The most negative amount a record can hold is negated without overflow,
// and balances without a made-up posting.
TEST_F(HostileRegister, TheMostNegativeAmountExportsBalanced) {
    RegisterBuilder books(path("VELKOR.REG"));
    const int account = books.add_account("Checking");
    const int expense = books.add_expense("Food");
    books.add_xact(payment(account, expense, INT_MIN, "Refund"));
    books.finish();
    close_test_register();
    const CommandRun run = run_velkor("export .", dir());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("1991-03-02 Refund\n"
                           "    Assets:Checking  $21474836.48\n"
                           "    Expenses:Food  $-21474836.48\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Split differences"), std::string::npos) << run.out;
}

}  // namespace

}  // namespace velkor::testing
