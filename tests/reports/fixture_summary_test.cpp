/*
 * Checks the printed cash flow summary against a separate plain-text journal of the same
 * household. The test loads and validates a copy of the register, prints the summary to a file and
 * cuts the printed rows back into cents by name and quarter. The journal is summed here into a
 * table of the same shape, without the program's reporting code, so the two sides meet only in the
 * final comparison.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cash_flow_fixture.h"
#include "register/register_validation.h"
#include "register_screens/register_open.h"
#include "reports/cash_flow_summary.h"
#include "values/text.h"

namespace velkor {
namespace {

// Cents by account name ("Expenses:Rent") and fiscal quarter 1 to 4 of the
// year from July 1990, read from a plain-text journal: a posting without an
// amount balances its transaction.
using QuarterSums = std::map<std::string, std::array<long, 5>>;

// Half a cent is added away from zero before the cast, which truncates: 0.29 * 100 is just under
// 29 in binary and would otherwise become 28.
long cents_of(const std::string& text) {
    const double value = std::stod(text);
    return static_cast<long>(value * 100 + (value < 0 ? -0.5 : 0.5));
}

int fiscal_quarter(const std::string& date) {
    const int year = std::stoi(date.substr(0, 4));
    const int month = std::stoi(date.substr(5, 2));
    // October gives (10 - 7) / 3 + 1 = 2; below, January gives (1 - 1) / 3 + 3 = 3 and June 4.
    if (year == 1990 && month >= 7) return (month - 7) / 3 + 1;
    if (year == 1991 && month <= 6) return (month - 1) / 3 + 3;
    return 0;  // outside the fiscal year
}

QuarterSums journal_sums(const std::string& path) {
    QuarterSums sums;
    std::ifstream file(path);
    std::string line;
    int quarter = 0;
    std::vector<std::pair<std::string, long>> postings;
    std::string open_account;
    // Runs once the postings of a transaction are complete, because the balancing amount needs
    // their full sum: 12.50 and 7.50 leave -20.00 for open_account. Quarter 0 adds nothing to the
    // sums, but the postings are still cleared so that they cannot leak into the next transaction.
    const auto close_transaction = [&] {
        long balance = 0;
        for (const auto& posting : postings)
            balance += posting.second;
        if (!open_account.empty()) postings.emplace_back(open_account, -balance);
        if (quarter)
            for (const auto& posting : postings)
                sums[posting.first][quarter] += posting.second;
        postings.clear();
        open_account.clear();
    };
    while (std::getline(file, line)) {
        // A line with text in its first column must begin with a date, since std::stoi throws on
        // anything else. Empty lines go on and are dropped below for want of an account.
        if (!line.empty() && line[0] != ' ') {
            close_transaction();
            quarter = fiscal_quarter(line.substr(0, 10));
            continue;
        }
        std::istringstream words(line.substr(0, line.find(';')));
        std::string account;
        std::string amount;
        if (!(words >> account)) continue;
        if (words >> amount)
            postings.emplace_back(account, cents_of(amount));
        else
            open_account = account;
    }
    // No header follows the last transaction, so it is closed here.
    close_transaction();
    return sums;
}

// The register written outside the program, validated so that its month
// amounts are rebuilt from its transactions, gives the journal's figures.
TEST_F(CashFlowTest, QuarterlyActualOfTheHouseholdRegisterAgreesWithItsJournal) {
    const std::string fixtures = std::string(VELKOR_FIXTURES_DIR) + "/";
    std::filesystem::copy_file(fixtures + "household-1991.reg", "VELKOR.REG");
    ::chmod("VELKOR.REG", 0644);
    load_register(true);
    ASSERT_TRUE(ledger().register_read);
    keys.type(" ");  // the Ok under the table of months
    validate_register(false);
    preferences().printout_destination = OutputDest::File;
    keys.type("aqy");
    print_cash_flow_summary();

    const QuarterSums journal = journal_sums(fixtures + "household-1991.journal");
    std::istringstream report(printed());
    std::map<std::string, std::array<long, 5>> rows;
    for (std::string line; std::getline(report, line);) {
        const std::string name = trim(line.substr(0, 16));
        // The length is checked before the amounts are cut out, as substr throws when it starts
        // past the end of a line.
        if (line.size() < 77 || name.empty() || name == "TOTAL" || name == "Cash Flow") continue;
        for (int quarter = 1; quarter <= 4; ++quarter) {
            // Amounts are 9 characters wide and start 12 columns apart, at 17, 29, 41 and 53.
            const std::string amount = trim(line.substr(17 + 12 * (quarter - 1), 9));
            rows[name][quarter] = amount.empty() ? 0 : cents_of(amount);
        }
    }
    const std::pair<const char*, const char*> items[] = {
        {"Groceries", "Expenses:Groceries"}, {"Rent", "Expenses:Rent"},
        {"Utilities", "Expenses:Utilities"}, {"Medical", "Expenses:Medical"},
        {"Salary", "Income:Salary"},         {"Interest", "Income:Interest"}};
    for (const auto& [shown, account] : items) {
        ASSERT_TRUE(rows.count(shown)) << shown;
        ASSERT_TRUE(journal.count(account)) << account;
        // Income is negative in the journal's postings but positive in the report.
        const long sign = std::string(account).rfind("Income:", 0) == 0 ? -1 : 1;
        for (int quarter = 1; quarter <= 4; ++quarter)
            EXPECT_EQ(rows.at(shown)[quarter], sign * journal.at(account)[quarter])
                << shown << " quarter " << quarter;
    }
}

}  // namespace
}  // namespace velkor
