// What the plain-text accounting programs read from the command line's
// output agrees with the register: the journal is in date order, the
// running balance of a listing ends where the peer's register of the same
// account does, and the postings CSV imports to the same balances.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/journal_export.h"
#include "cli/mixed_register.h"
#include "cli/private_register.h"
#include "cli/register_check.h"
#include "register/ledger.h"
#include "register/summary_layout.h"
#include "support/fixture_files.h"
#include "values/money.h"
#include "values/text.h"

namespace velkor::testing {

namespace {

struct Register {
    std::string name;
    std::string fixture;  // a fixture, or "" for the mixed register
};
// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the raw bytes of the struct.
void PrintTo(const Register& r, std::ostream* out) { *out << r.name; }

// Blank lines are passed over, so trailing newlines do not matter; text without any filled line
// gives an empty string.
std::string last_line(const std::string& text) {
    std::istringstream lines(text);
    std::string last;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    return last;
}

// The last running balance of a listing: the last amount of its last
// transaction line, the line before the blank one ahead of the totals.
std::string listing_end_balance(const std::string& listing) {
    // If the totals heading is absent, find returns npos and substr keeps the whole text.
    const std::string before_totals = listing.substr(0, listing.find("\n\nTotal Of Income"));
    const std::string line = last_line(before_totals);
    // The amount is whatever follows the last space: a line ending in "  $1500.00" gives
    // "$1500.00". Without a space, npos + 1 wraps to 0 and the whole line is returned.
    return line.substr(line.find_last_of(' ') + 1);
}

// Each test starts with a register in the scratch directory and its balances already in a map. The
// balances are copied out because the ledger is shared state and the private register lives only
// until SetUp ends; the tests then run the program on the directory itself.
class PeerListing : public ScratchTest, public ::testing::WithParamInterface<Register> {
  protected:
    void SetUp() override {
        // An override replaces the base version, so the scratch directory's own set-up has to be
        // called by hand, and before path() and dir() are used.
        ScratchTest::SetUp();
        if (GetParam().fixture.empty())
            build_mixed_register(path("VELKOR.REG"));
        else
            copy_fixture(GetParam().fixture, path("VELKOR.REG"));
        PrivateRegister reg;
        std::string reason;
        // A fatal failure here leaves SetUp, and GoogleTest then does not run the test body.
        ASSERT_TRUE(reg.open(dir(), reason)) << reason;
        // Has to come before the balances are read: the mixed register is written without posted
        // figures, and this step rebuilds them.
        check_register(reg);
        for (int index : summary_accounts())
            balances_[journal_account("Assets:", ledger().accounts[index].name)] =
                account_balance(index);
    }

    std::map<std::string, MoneySum> balances_;  // the account summary's current balances
};

TEST_P(PeerListing, JournalIsInDateOrderForHledger) {
    if (!installed("hledger")) GTEST_SKIP() << "hledger is not installed";
    ASSERT_EQ(run_velkor("export -o export.journal .", dir()).status, 0);
    // The check exits with a non-zero status when a date goes backwards or, under --strict, when a
    // name is undeclared.
    const CommandRun check =
        run_command("hledger -f export.journal check --strict ordereddates", dir());
    EXPECT_EQ(check.status, 0) << check.err;
}

TEST_P(PeerListing, RunningBalanceEndsAtTheSummaryAndAtLedgersRegister) {
    if (!installed("ledger")) GTEST_SKIP() << "ledger is not installed";
    const CommandRun listing = run_velkor("list --balance --account Checking .", dir());
    ASSERT_EQ(listing.status, 0) << listing.err;
    const std::string end = listing_end_balance(listing.out);
    // Compared as text, so the listing must also print the amount the way this picture does; trim
    // removes the padding. The at() call throws if Checking is missing, where [] would quietly add
    // a zero.
    EXPECT_EQ(end, trim(money_text(balances_.at("Assets:Checking"), "$$######.##"))) << listing.out;

    ASSERT_EQ(run_velkor("export --output=export.journal .", dir()).status, 0);
    // Ledger prints the running total once per posting, so the last line is the closing balance.
    // The doubled backslash hands Ledger a literal \n to expand, and the single quotes keep the
    // shell away from the parentheses.
    const CommandRun peer = run_command(
        "ledger -f export.journal register Assets:Checking --format "
        "'%(quantity(display_total))\\n'",
        dir());
    ASSERT_EQ(peer.status, 0) << peer.err;
    EXPECT_EQ(std::stod(last_line(peer.out)) * 100,
              static_cast<double>(balances_.at("Assets:Checking")));
}

TEST_P(PeerListing, PostingsCsvImportsToTheAccountBalances) {
    if (!installed("hledger")) GTEST_SKIP() << "hledger is not installed";
    ASSERT_EQ(run_velkor("export --format postings -o postings.csv .", dir()).status, 0);
    const std::string rules =
        quoted(std::string(VELKOR_SOURCE_DIR) + "/contrib/velkor-postings.csv.rules");
    // The journal must exist before hledger can read it with -f, hence the touch; import then
    // appends the converted postings to it.
    const CommandRun import =
        run_command("touch imported.journal && hledger -f imported.journal import --rules-file " +
                        rules + " postings.csv",
                    dir());
    ASSERT_EQ(import.status, 0) << import.err;
    const CommandRun balance = run_command(
        "hledger -f imported.journal balance --flat --no-total Assets --format "
        "'%(account) %(total)'",
        dir());
    ASSERT_EQ(balance.status, 0) << balance.err;
    std::map<std::string, MoneySum> imported;
    std::istringstream lines(balance.out);
    for (std::string line; std::getline(lines, line);) {
        // Account names may contain spaces, so the line is cut at the last " $": "Assets:Checking
        // $12.34" gives the key "Assets:Checking" and 1234 cents. Lines without a dollar amount
        // are skipped.
        const std::size_t dollar = line.rfind(" $");
        if (dollar == std::string::npos) continue;
        // Rounded, not truncated: 4.35 * 100 comes out just below 435 in binary floating point and
        // would be cut to 434.
        imported[line.substr(0, dollar)] = std::llround(std::stod(line.substr(dollar + 2)) * 100);
    }
    // hledger leaves accounts with a zero balance out of its report, so an absent account counts
    // as 0.
    for (const auto& [account, cents] : balances_)
        EXPECT_EQ(imported.count(account) ? imported[account] : 0, cents) << account;
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Registers, PeerListing,
                         ::testing::Values(Register{"Mixed", ""},
                                           Register{"Household", "household-1991.reg"},
                                           Register{"Calendar", "calendar-2026.reg"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace velkor::testing
