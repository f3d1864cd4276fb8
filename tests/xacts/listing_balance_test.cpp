// The running balance of a one-account listing ends at the account's current
// balance, the one the account summary and the plain-text accounting programs
// give, and passes its confirmed balance after the confirmed lines, for
// registers written outside the program and one with split transfers both
// ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "printing/listing_print.h"
#include "printing/print_fixture.h"
#include "register/ledger.h"
#include "register/register_validation.h"
#include "register/summary_layout.h"
#include "register_screens/register_open.h"
#include "session/screen_session.h"
#include "support/editor_register.h"
#include "support/fixture_files.h"
#include "support/menu_test_support.h"
#include "support/peer_balances.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/money.h"
#include "values/text.h"
#include "values/today.h"
#include "xacts/search/search_run.h"

namespace velkor {
namespace {

// Year 1991. Checking pays Savings, Savings pays Checking and Checking pays
// Visa, each as the transfer part of a split; a counterpart is unconfirmed
// under a confirmed header, another confirmed under an unconfirmed one.
void build_split_transfers(const std::string& path) {
    RegisterBuilder books(path, kDefaultLimits, 1991, 0);
    const int checking = books.add_account("Checking");
    const int savings = books.add_account("Savings");
    const int visa = books.add_account("Visa");
    const int salary = books.add_income("Salary");
    const int food = books.add_expense("Food");
    const int rent = books.add_expense("Rent");
    const auto add = [&](int kind, int account, int category, std::int32_t amount, DayDate date,
                         const char* payee, const char* confirmation = "") {
        Xact line = xact(kind, account, category, amount, date, payee);
        line.confirmation = fit(confirmation, 6);
        books.add_xact(line);
    };
    add(Deposit, checking, salary, 200000, day(1, 2), "Employer", "Jan 31");
    add(ExpenseSplitHeader, checking, 0, 30000, day(1, 10), "Market", "Jan 31");
    add(ExpenseSplitPart, checking, food, 10000, day(1, 10), "Market", "Split ");
    add(SplitTransferOut, checking, 0, 20000, day(1, 10), "Xfer (Savings)", "Split ");
    add(SplitTransferIn, savings, 0, 20000, day(1, 10), "Payment (Checking)");
    add(ExpenseSplitHeader, savings, 0, 25000, day(2, 5), "Bank");
    add(ExpenseSplitPart, savings, rent, 5000, day(2, 5), "Bank", "Split ");
    add(SplitTransferOut, savings, 0, 20000, day(2, 5), "Xfer (Checking)", "Split ");
    add(SplitTransferIn, checking, 0, 20000, day(2, 5), "Payment (Savings)");
    add(ExpenseSplitHeader, checking, 0, 15000, day(2, 20), "Card and food");
    add(ExpenseSplitPart, checking, food, 2500, day(2, 20), "Card and food", "Split ");
    add(SplitTransferOut, checking, 0, 12500, day(2, 20), "Xfer (Visa)", "Split ");
    add(SplitTransferIn, visa, 0, 12500, day(2, 20), "Payment (Checking)", "Feb 28");
    add(Payment, visa, food, 8000, day(3, 1), "Grocer");
    add(TransferOut, checking, 0, 10000, day(3, 3), "Transfer");
    add(TransferIn, savings, 0, 10000, day(3, 3), "Payment (Checking)");
    const auto confirm = [](int account, Money balance, DayDate date) {
        ledger().accounts[static_cast<std::size_t>(account)].confirmed_balance = balance;
        ledger().accounts[static_cast<std::size_t>(account)].confirmed_date = date;
    };
    confirm(checking, 220000, day(1, 31));
    confirm(savings, 500000, day(1, 31));
    confirm(visa, 12500, day(2, 28));
    books.finish();
    close_test_register();
}

struct Listed {
    std::string last_balance;       // the last balance printed
    std::string confirmed_balance;  // the last one before the first unconfirmed line
    bool confirmed_lines = false;
};

class ListingBalance : public PrintTest {
  protected:
    // Opens VELKOR.REG as the program does and rebuilds its figures.
    void open_register() {
        testing::LateInput keys{screen_};
        search_criteria().payee_filter = true;  // from another register
        load_register(true);
        ASSERT_TRUE(ledger().register_read);
        // Opening a register starts the criteria again, over today's month.
        const CivilDate today = date_decode(date_today());
        EXPECT_FALSE(search_criteria().payee_filter);
        EXPECT_EQ(search_criteria().first_date, date_encode(today.year, today.month, 1));
        ASSERT_TRUE(rebuild_register(false));
    }

    // Every transaction of `account` from a year before the fiscal year (the
    // previous years' lines too) to its end, listed with a running balance;
    // nothing for an account without transactions.
    static std::optional<Listed> list(int account) {
        std::filesystem::remove("VELKOR.OUT");
        reset_search_criteria();
        SearchCriteria& criteria = search_criteria();
        criteria.accounts = SearchList{1, {account}, false};
        criteria.accounts_text = ledger().accounts[static_cast<std::size_t>(account)].name;
        const int year = ledger().header.fiscal_year;
        const int offset = ledger().header.fiscal_offset;
        criteria.first_date = date_encode(year - 2, offset + 1, 1);
        criteria.last_date = date_encode(offset == 0 ? year + 1 : year, offset + 1, 1) - 1;
        criteria.printed_output = true;
        preferences().printout_destination = OutputDest::File;
        if (!run_search(criteria)) return std::nullopt;
        EXPECT_TRUE(criteria.balance_mode);
        Listed listed;
        print_listing(criteria);
        std::ifstream file("VELKOR.OUT", std::ios::binary);
        bool unconfirmed_seen = false;
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() < 71 || line[3] != ' ' || line[2] < '0' || line[2] > '9') continue;
            if (trim(line.substr(13, 6)).empty() && !unconfirmed_seen) {
                unconfirmed_seen = true;
                listed.confirmed_balance = listed.last_balance;
            }
            listed.confirmed_lines = listed.confirmed_lines || !unconfirmed_seen;
            const std::string balance = trim(line.substr(70));
            if (balance != "-") listed.last_balance = balance;
        }
        if (!unconfirmed_seen) listed.confirmed_balance = listed.last_balance;
        return listed;
    }

    // Each account but CASH ends at its current balance and at the balance
    // the peers read from `journal`.
    void expect_balances_agree(const std::string& journal) {
        std::vector<testing::Balances> peers;
        for (const char* program : testing::kPeerPrograms)
            if (testing::peer_installed(program))
                peers.push_back(testing::peer_asset_balances(program, journal));
        for (const int account : summary_accounts()) {
            if (account == cash_account()) continue;
            const Account& a = ledger().accounts[static_cast<std::size_t>(account)];
            SCOPED_TRACE(a.name);
            const std::optional<Listed> listing = list(account);
            if (!listing) {
                EXPECT_EQ(account_balance(account), a.confirmed_balance);
                continue;
            }
            const Listed& listed = *listing;
            EXPECT_EQ(listed.last_balance,
                      trim(money_text(account_balance(account), "$$#####.##")));
            if (listed.confirmed_lines) {
                EXPECT_EQ(listed.confirmed_balance,
                          trim(money_text(a.confirmed_balance, "$$#####.##")));
            }
            for (const testing::Balances& peer : peers) {
                const auto found = peer.find("Assets:" + trim(a.name));
                EXPECT_EQ(found == peer.end() ? 0 : found->second, account_balance(account));
            }
        }
    }
};

TEST_F(ListingBalance, SplitTransfersBothWaysMoveTheReceivingAccount) {
    build_split_transfers(path("VELKOR.REG"));
    open_register();
    expect_balances_agree(std::string(VELKOR_TEST_DIR) + "/expected/split_transfers.journal");
    close_test_register();
}

TEST_F(ListingBalance, SharedFixturesEndAtTheirJournalBalances) {
    for (const std::string name : {"household-1991", "calendar-2026"}) {
        SCOPED_TRACE(name);
        testing::copy_fixture(name + ".reg", path("VELKOR.REG"));
        open_register();
        expect_balances_agree(std::string(VELKOR_FIXTURES_DIR) + "/" + name + ".journal");
        close_test_register();
    }
}

}  // namespace
}  // namespace velkor
