/*
 * Checks what a transaction search finds and how the result is printed, on the small register that
 * SearchRegisterTest builds. A test takes the shared criteria from quarter(), changes the fields
 * it is about and runs the search, then looks at the record numbers and totals left in the
 * criteria, at the reports on the screen, or at the printed listing. Listings are compared with
 * kept texts or taken apart line by line. The criteria outlive a single search, so a test with
 * several cases resets them before each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "printing/listing_print.h"
#include "queries/listing_report.h"
#include "queries/report_output.h"
#include "register/ledger.h"
#include "search_register.h"
#include "session/screen_session.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"
#include "xacts/search/search_run.h"

namespace velkor {
namespace {

class SearchListing : public SearchRegisterTest {
  protected:
    // Searches, sorts and lists into a fresh VELKOR.OUT; the listing's lines.
    std::string list(SearchCriteria& criteria) {
        // Without this, a listing left by an earlier call could be read as the result of this one.
        std::filesystem::remove("VELKOR.OUT");
        EXPECT_TRUE(run_search(criteria));
        sort_search_results(criteria);
        print_listing(criteria);
        return printed();
    }
    // Sets the list and its text together, since assigning one does not change the other.
    void only_checking(SearchCriteria& criteria) const {
        criteria.accounts = SearchList{1, {checking}, false};
        criteria.accounts_text = "Checking";
    }
    std::vector<std::string> reported() const {
        std::vector<std::string> texts;
        for (const auto& report : screen_.reports())
            texts.push_back(report.text);
        return texts;
    }
};

TEST_F(SearchListing, LayoutsAgreeWithTheExpectedListings) {
    const std::vector<std::pair<std::string, std::function<void(SearchCriteria&)>>> cases = {
        {"listing_all.txt", [](SearchCriteria&) {}},
        {"listing_balance.txt", [this](SearchCriteria& c) { only_checking(c); }},
        {"listing_unconfirmed_balance.txt",
         [this](SearchCriteria& c) {
             only_checking(c);
             c.unconfirmed_only = true;
         }},
        {"listing_category_subtotals.txt",
         [](SearchCriteria& c) {
             c.sort_key = 6;
             c.subtotals = kSubtotalsBySortItem;
         }},
        {"listing_wide_months.txt",
         [](SearchCriteria& c) {
             c.subtotals = kSubtotalsMonth;
             preferences().wide_mode = true;
         }},
    };
    for (const auto& [name, adjust] : cases) {
        SCOPED_TRACE(name);
        // Settings of one case would otherwise carry into the next, such as the unconfirmed filter
        // into the category listing. quarter() sets only the period and the output, so it does not
        // clear them.
        reset_search_criteria();
        preferences().wide_mode = false;
        SearchCriteria& criteria = quarter();
        adjust(criteria);
        EXPECT_EQ(list(criteria), expected(name));
        // The command line's plain text is the same listing.
        TextOutput text;
        // No second search is run: this works from the results that list() left, already sorted,
        // in the criteria.
        write_listing(criteria, preferences().wide_mode, text);
        EXPECT_EQ(text.text(), expected(name));
    }
    // The file takes CR LF line ends.
    EXPECT_NE(contents("VELKOR.OUT").find("Page 1\r\n"), std::string::npos);
}

// A list of many items keeps to the 80 columns of the line.
TEST_F(SearchListing, LongHeaderListsStayWithinTheLine) {
    SearchCriteria& criteria = quarter();
    // The text is 20 + 2 + 70 = 92 characters, too long for one line even without its label. Only
    // the text changes, not the list of items, so the search still takes all expenses.
    criteria.expenses_text = std::string(20, '9') + ", " + std::string(70, '8');
    const std::string listing = list(criteria);
    for (std::size_t at = 0, end; (end = listing.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_LE(end - at, 80u) << listing.substr(at, end - at);
    EXPECT_NE(listing.find("Expense Categories: 99999"), std::string::npos);
}

// On the printer every page starts with the period and its number.
TEST_F(SearchListing, EachPrintedPageHasItsHeading) {
    SearchCriteria& criteria = quarter();
    preferences().printout_destination = OutputDest::Printer;
    // Short pages make the ten transactions run over three of them.
    preferences().lines_per_page = 12;
    ASSERT_TRUE(run_search(criteria));
    print_listing(criteria);
    const std::string out = contents("printer.out");
    const std::string heading = "Jan 1, 1991 -  Mar 31, 1991";
    // rfind() from position 0 can match only there, so this asks whether the output starts with
    // the heading.
    EXPECT_EQ(out.rfind(heading, 0), 0u);
    EXPECT_NE(out.find("\f\r" + heading), std::string::npos);
    for (const char* page : {"Page 1", "Page 2", "Page 3"})
        EXPECT_NE(out.find(page), std::string::npos) << page;
    // A page break falls before every heading and after the last page only.
    std::size_t breaks = 0;
    for (std::size_t at = out.find('\f'); at != std::string::npos; at = out.find('\f', at + 1))
        ++breaks;
    std::size_t headings = 0;
    // The period counts as a heading only at the very start or straight after a form feed and
    // carriage return, so the same words further down a page are not counted.
    for (std::size_t at = out.find(heading); at != std::string::npos;
         at = out.find(heading, at + 1))
        if (at == 0 || out.compare(at - 2, 2, "\f\r") == 0) ++headings;
    EXPECT_EQ(headings, 3u);
    EXPECT_EQ(breaks, 3u);
}

// Weekly groups end before each Sunday: the first, from Wednesday 2 January,
// at the end of that week.
TEST_F(SearchListing, WeeklySubtotalsCloseAtEachWeeksEnd) {
    SearchCriteria& criteria = quarter();
    criteria.subtotals = kSubtotalsWeek;
    std::string listing = list(criteria);
    // The comments follow the transactions and must not be taken for numbered lines. erase()
    // throws when the word is not found, so this relies on the register having transactions with
    // comments.
    listing.erase(listing.find("COMMENTS:"));
    std::string sequence;
    for (std::size_t at = 0, end; (end = listing.find('\n', at)) != std::string::npos;
         at = end + 1) {
        // A transaction line has its number right-aligned in the first three columns with a blank
        // after it, so 10 is known by the 0 in the third column.
        const std::string line = listing.substr(at, end - at);
        if (line.find("Subtotal") != std::string::npos)
            sequence += "S ";
        else if (line.size() > 4 && line[3] == ' ' && line[2] >= '0' && line[2] <= '9')
            sequence += trim(line.substr(0, 3)) + " ";
    }
    EXPECT_EQ(sequence, "1 2 S S 3 4 S S 5 6 7 S 8 S 9 S 10 S ");
}

// The running balance of one account reaches its confirmed balance after the
// confirmed lines and its current balance at the end.
TEST_F(SearchListing, RunningBalanceMeetsTheAccountsBalances) {
    SearchCriteria& criteria = quarter();
    only_checking(criteria);
    const std::string listing = list(criteria);
    ASSERT_TRUE(criteria.balance_mode);
    std::vector<std::string> balances;
    for (std::size_t at = 0, end; (end = listing.find('\n', at)) != std::string::npos;
         at = end + 1) {
        const std::string line = listing.substr(at, end - at);
        // The balance is read from the 71st column on. The digit test starts at 1, so a line
        // number ending in 0 would be passed over; this account has only eight lines.
        if (line.size() > 70 && line[3] == ' ' && line[2] >= '1' && line[2] <= '9')
            balances.push_back(trim(line.substr(70)));
    }
    // The confirmed balance of 1000.00 is reached after a deposit of 3000.00 and a check of
    // 900.00, so the listing has to start from -1100.00. From there 1000.00 - 500.00 - 120.00 -
    // 45.50 + 12.00 gives 346.50, with the split counted once, at its header.
    ASSERT_EQ(balances.size(), 8u);
    EXPECT_EQ(balances[1], "$1000.00");  // after the two confirmed lines
    EXPECT_EQ(balances[4], "-");         // a split part leaves it alone
    EXPECT_EQ(balances.back(), "$346.50");
    EXPECT_EQ(account_balance(checking), 34650);
}

// The split's 120.00 is counted from its header alone, and the refund lowers the expenses: 12000 +
// 4550 - 1200 = 15350 cents. The transfer of 50000 brings the unconfirmed outflow to 65350.
// Checking's only income is confirmed, so that total stays 0.
TEST_F(SearchListing, UnconfirmedOnlyTakesSplitHeadersForTheirParts) {
    SearchCriteria& criteria = quarter();
    only_checking(criteria);
    criteria.unconfirmed_only = true;
    ASSERT_TRUE(run_search(criteria));
    // Records 4 transfer, 6 split header (not its parts 7 and 8), 9 and 12.
    EXPECT_EQ(criteria.results, (std::vector<std::int16_t>{4, 6, 9, 12}));
    EXPECT_EQ(criteria.totals[kTotalExpense], 12000 + 4550 - 1200);
    EXPECT_EQ(criteria.totals[kTotalTransfersOut], 50000);
    EXPECT_EQ(criteria.totals[kTotalUnconfirmedOut], 50000 + 12000 + 4550 - 1200);
    EXPECT_EQ(criteria.totals[kTotalIncome], 0);
}

// The numbers expected here are record numbers, not positions in a listing. A transaction's
// comment takes a record of its own, which is why 3 and 10 never appear.
TEST_F(SearchListing, FiltersByPayeeCategoryAndConfirmation) {
    struct Case {
        const char* name;
        std::function<void(SearchCriteria&)> adjust;
        std::vector<std::int16_t> records;
    };
    const std::vector<Case> cases = {
        {"payee inside the name",
         [](SearchCriteria& c) {
             c.payee_filter = true;
             c.payee_phrase = fit("roc", 20);
         },
         {9, 12}},
        {"one expense, no incomes",
         [this](SearchCriteria& c) {
             // With false as the third value, transfers 4 and 5 stay out. The split is found
             // through its Food part, record 7, and not through its header, 6.
             c.expenses = SearchList{1, {food}, false};
             c.incomes = SearchList{0, {}, false};
         },
         {7, 9, 12}},
        {"transfers only",
         [](SearchCriteria& c) {
             // No category is listed, but the third value lets transfers through, and both sides
             // of the one transfer are found.
             c.expenses = SearchList{0, {}, true};
             c.incomes = SearchList{0, {}, true};
         },
         {4, 5}},
        {"confirmation text",
         [](SearchCriteria& c) {
             c.confirmation_filter = true;
             // Lower case and trailing blanks still match "Jan 31", the confirmation of records 1
             // and 2.
             c.confirmation_text = "jan   ";
         },
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_search_criteria();
        SearchCriteria& criteria = quarter();
        c.adjust(criteria);
        ASSERT_TRUE(run_search(criteria));
        EXPECT_EQ(criteria.results, c.records);
    }
}

// Only a payment of more than nothing is a check: the refund is left out.
TEST_F(SearchListing, CheckPrintingTakesPaymentsAboveZero) {
    ledger().accounts[checking].check_format.bytes[15] = 20;
    SearchCriteria& criteria = quarter();
    criteria.print_checks = true;
    ASSERT_TRUE(run_search(criteria));
    // The rent, the transfer out, the split header and the grocer's check. Parts 7 and 8 are paid
    // by their header, and deposits and the incoming transfer 5 pay nothing out.
    EXPECT_EQ(criteria.results, (std::vector<std::int16_t>{2, 4, 6, 9}));
    EXPECT_FALSE(criteria.balance_mode);
}

// A result cut at the limit prints no running balance and says it was cut.
TEST_F(SearchListing, ResultCutAtTheLimit) {
    SearchCriteria& criteria = quarter();
    only_checking(criteria);
    // Checking alone has eight matches. A cut search still counts as successful: list() expects
    // run_search() to return true.
    criteria.result_limit = 3;
    const std::string listing = list(criteria);
    EXPECT_EQ(criteria.results.size(), 3u);
    EXPECT_FALSE(criteria.balance_mode);
    EXPECT_EQ(reported(),
              (std::vector<std::string>{"Too many xacts - only the first 3 will be used."}));
    EXPECT_NE(listing.find("Only the first 3 transactions found are listed."), std::string::npos);
    EXPECT_EQ(listing.find("Balance"), std::string::npos);
}

// An empty result makes run_search() return false and report the reason itself, so a caller can
// stop there without printing.
TEST_F(SearchListing, NothingFoundIsSaid) {
    SearchCriteria& criteria = quarter();
    criteria.payee_filter = true;
    criteria.payee_phrase = fit("Nobody", 20);
    EXPECT_FALSE(run_search(criteria));
    EXPECT_EQ(
        reported(),
        (std::vector<std::string>{"There are no transactions which meet the search criteria."}));
}

}  // namespace
}  // namespace velkor
