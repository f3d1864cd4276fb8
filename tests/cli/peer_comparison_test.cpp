// The exported journal read by the plain-text accounting programs agrees
// with the register: account by account with the account summary's current
// balances, category by category with the actual amounts of the fiscal year.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/journal_export.h"
#include "cli/mixed_register.h"
#include "cli/private_register.h"
#include "cli/register_check.h"
#include "context/register_calendar.h"
#include "register/ledger.h"
#include "register/summary_layout.h"
#include "support/fixture_files.h"
#include "support/peer_balances.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor::testing {

namespace {

struct Expected {
    Balances assets;
    Balances categories;
    std::string begin, end;  // the fiscal year, end exclusive
};

long long actual_of_year(const Category& category) {
    long long sum = 0;
    for (int slot = 1; slot <= 12; ++slot)
        sum += category.amounts[kActualBase + slot];
    return sum;
}

// The register's figures, as validation leaves them.
Expected register_figures() {
    Expected expected;
    for (int index : summary_accounts())
        expected.assets[journal_account("Assets:", ledger().accounts[index].name)] =
            account_balance(index);
    for (Side side : {Side::Income, Side::Expense}) {
        const std::vector<Category>& table = categories(side);
        for (int index = 1; index < static_cast<int>(table.size()); ++index) {
            // Cash...... and Cash (Net) follow money into and out of CASH,
            // which a journal holds as transfers between assets.
            if (!table[index].defined ||
                (side == Side::Expense && (index == reserved_category(ReservedCategory::Cash) ||
                                           index == reserved_category(ReservedCategory::CashNet))))
                continue;
            const long long actual = actual_of_year(table[index]);
            if (side == Side::Income)
                expected.categories[journal_account("Income:", table[index].name)] = -actual;
            else
                expected.categories[journal_account("Expenses:", table[index].name)] = actual;
        }
    }
    const RegisterCalendar calendar = register_calendar();
    const int first_month = calendar.fiscal_offset + 1;
    const int first_year = first_month == 1 ? calendar.year : calendar.year - 1;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-01", first_year, first_month);
    expected.begin = text;
    std::snprintf(text, sizeof text, "%04d-%02d-01", first_year + 1, first_month);
    expected.end = text;
    return expected;
}

struct Peer {
    std::string program;
    std::string strict;  // the options that make undeclared names errors
};
void PrintTo(const Peer& peer, std::ostream* out) { *out << peer.program; }

const Peer kPeers[] = {
    {"hledger", "--strict"},
    {"ledger", "--strict --pedantic"},
};

constexpr const char* kBalance = " balance --flat --no-total ";

// Every account the register has agrees (a peer leaves out a zero
// balance), and the peer shows no account the register does not have.
void expect_agreement(const Balances& expected, const Balances& peer, const std::string& what) {
    for (const auto& [account, cents] : expected) {
        const auto found = peer.find(account);
        EXPECT_EQ(found == peer.end() ? 0 : found->second, cents) << what << ": " << account;
    }
    for (const auto& [account, cents] : peer) {
        if (account != "Assets:CASH") {
            EXPECT_TRUE(expected.count(account)) << what << " shows " << account;
        }
    }
}

struct Case {
    std::string name;
    std::string fixture;  // a fixture, or "" for the mixed register
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PeerComparison : public ScratchTest,
                       public ::testing::WithParamInterface<std::tuple<Case, Peer>> {};

TEST_P(PeerComparison, BalancesAndCategoryActualsAgree) {
    const auto& [register_case, peer] = GetParam();
    if (!installed(peer.program))
        GTEST_SKIP() << peer.program << " is not installed: comparison not run";
    if (register_case.fixture.empty()) {
        build_mixed_register(path("VELKOR.REG"));
    } else {
        copy_fixture(register_case.fixture, path("VELKOR.REG"));
    }

    Expected expected;
    {
        PrivateRegister reg;
        std::string reason;
        ASSERT_TRUE(reg.open(dir(), reason)) << reason;
        check_register(reg);
        expected = register_figures();
        std::ofstream(path("export.journal")) << export_journal(reg.path());
    }
    ASSERT_FALSE(expected.assets.empty());

    const std::string command = peer.program + " -f export.journal " + peer.strict;
    const CommandRun assets = run_command(command + kBalance + "Assets", dir());
    ASSERT_EQ(assets.status, 0) << assets.err;
    EXPECT_EQ(assets.err, "");
    expect_agreement(expected.assets, flat_balances(assets.out), peer.program);

    const std::string fiscal_year = " -b " + expected.begin + " -e " + expected.end;
    const CommandRun year =
        run_command(command + fiscal_year + kBalance + "Income Expenses", dir());
    ASSERT_EQ(year.status, 0) << year.err;
    EXPECT_EQ(year.err, "");
    expect_agreement(expected.categories, flat_balances(year.out), peer.program);

    // A fixture comes with a journal of its own, written apart from
    // the program: the peer reads the same figures from both.
    if (register_case.fixture.empty()) return;
    const std::string own =
        std::filesystem::path(VELKOR_FIXTURES_DIR) /
        (register_case.fixture.substr(0, register_case.fixture.size() - 4) + ".journal");
    const std::string own_command = peer.program + " -f " + quoted(own);
    const CommandRun own_assets = run_command(own_command + kBalance + "Assets", dir());
    ASSERT_EQ(own_assets.status, 0) << own_assets.err;
    EXPECT_EQ(flat_balances(own_assets.out), flat_balances(assets.out));
    const CommandRun own_year =
        run_command(own_command + fiscal_year + kBalance + "Income Expenses", dir());
    ASSERT_EQ(own_year.status, 0) << own_year.err;
    EXPECT_EQ(flat_balances(own_year.out), flat_balances(year.out));
}

INSTANTIATE_TEST_SUITE_P(
    Registers, PeerComparison,
    ::testing::Combine(::testing::Values(Case{"Mixed", ""}, Case{"Household", "household-1991.reg"},
                                         Case{"Calendar", "calendar-2026.reg"}),
                       ::testing::ValuesIn(kPeers)),
    [](const auto& info) {
        return std::get<0>(info.param).name + "_" + std::get<1>(info.param).program;
    });

}  // namespace

}  // namespace velkor::testing
