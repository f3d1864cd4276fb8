/*
 * Checks how the text of a search form's fields becomes search criteria, and how lists are turned
 * back into text. The list tests parse against a small register built for each test, whose order
 * of accounts and categories fixes the numbers expected, and compare the result together with the
 * messages reported. The keyword tests need no register: they map typed words to a sort key and
 * then, depending on that key, to a kind of subtotal.
 */
#include "queries/search_criteria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "register/ledger.h"
#include "support/register_fixture.h"

namespace velkor {
namespace {

// Accounts Apples, Checking, CASH; incomes Salary, Gifts, Incom Misc;
// expenses E01 to E22 at positions 1 to 22, "Food+Drink" at 23, then the
// three reserved ones.
class SearchListSyntax : public RegisterTest {
  protected:
    // The order of the calls matters: the tests name entries by position, so "1" is Apples among
    // the accounts and E01 among the expenses. New entries belong after the present ones.
    void SetUp() override {
        RegisterTest::SetUp();
        RegisterBuilder books(path(), RegisterLimits{40, 4, 4, 27});
        books.add_account("Apples");
        books.add_account("Checking");
        books.add_income("Salary");
        books.add_income("Gifts");
        for (int n = 1; n <= 22; ++n)
            books.add_expense((n < 10 ? "E0" : "E") + std::to_string(n));
        books.add_expense("Food+Drink");
        books.finish();
    }

    // The user numbers of a list read from the text; empty for all.
    static std::vector<int> numbers(SearchListKind kind, const SearchList& list) {
        // Gives an empty vector for a list of none as well as for all, so callers compare the
        // count too.
        std::vector<int> out;
        for (int index : list.items)
            out.push_back(search_item_number(kind, index));
        return out;
    }
    // Both ends are included: range(1, 3) gives 1, 2, 3.
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int n = from; n <= to; ++n)
            out.push_back(n);
        return out;
    }
    // Drops the kind of each report and keeps the order in which they were made.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& [kind, text] : reports())
            out.push_back(text);
        return out;
    }
};

// A count of -1 stands for all and 0 for none; transfers are held apart from the count, so "xfer"
// alone gives 0 with the flag set.
struct ListCase {
    const char* name;
    SearchListKind kind;
    std::string text;
    bool accepted;
    int count;  // -1 all
    std::vector<int> numbers;
    bool transfers;
    std::vector<std::string> reports;
};

// Writes the numbers from both ends inclusive without a leading separator: joined(1, 3, '+') gives
// "1+2+3".
std::string joined(int from, int to, char separator = ',') {
    std::string text;
    for (int n = from; n <= to; ++n)
        text += (text.empty() ? "" : std::string(1, separator)) + std::to_string(n);
    return text;
}

TEST_F(SearchListSyntax, ReadsEachFormOfTheListFields) {
    using K = SearchListKind;
    // Taken from the header so that the reserved entry is still found if the fixture gains
    // expenses.
    const std::string cash_net = std::to_string(ledger().header.expense_used);
    // A list holds at most 20 items, and going over is reported but still accepted. In the range
    // case 17 single numbers leave room for 18, 19 and 20 out of 18:22; in the other, the 21st
    // number is dropped. A plus sign separates numbers, yet "food+drink" is taken whole because an
    // expense has that name. An undefined or reserved entry refuses the entire text, even after a
    // good E01.
    const std::vector<ListCase> cases = {
        // "a" abbreviates ALL although an account name begins with it.
        {"short ALL", K::Accounts, "a", true, -1, {}, false, {}},
        {"NONE", K::Incomes, " non ", true, 0, {}, false, {}},
        {"names and numbers", K::Accounts, "Check; 1", true, 2, {2, 1}, false, {}},
        {"range", K::Expenses, "3:7", true, 5, {3, 4, 5, 6, 7}, false, {}},
        {"range stops at the limit",
         K::Expenses,
         joined(1, 17) + ",18:22",
         true,
         20,
         range(1, 20),
         false,
         {"Cannot fully expand range requested with ':'."}},
        {"too many",
         K::Expenses,
         joined(1, 21, '+'),
         true,
         20,
         range(1, 20),
         false,
         {"Too many search items requested; list truncated."}},
        {"transfers alone", K::Incomes, "xfer", true, 0, {}, true, {}},
        {"all and transfers", K::Incomes, "All, xfer", true, -1, {}, true, {}},
        {"name holding a separator", K::Expenses, "food+drink, E02", true, 2, {23, 2}, false, {}},
        {"not defined",
         K::Expenses,
         "E01, Nosuch",
         false,
         0,
         {},
         false,
         {"Expense \"Nosuch\" is not defined."}},
        {"reserved entry",
         K::Expenses,
         cash_net,
         false,
         0,
         {},
         false,
         {"Expense \"" + cash_net + "\" is not allowed"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports pile up across calls, so each case starts from none.
        reports().clear();
        SearchList list{7, {}, false};  // a refused text leaves it as it was
        EXPECT_EQ(parse_search_list(c.kind, c.text, list), c.accepted);
        EXPECT_EQ(texts(), c.reports);
        if (!c.accepted) {
            // No case expects a count of 7, so finding it shows that the refused text did not
            // touch the list.
            EXPECT_EQ(list.count, 7);
            continue;
        }
        EXPECT_EQ(list.count, c.count);
        EXPECT_EQ(numbers(c.kind, list), c.numbers);
        EXPECT_EQ(list.transfers, c.transfers);
    }
}

// Transfers count towards the five: "1:5" and "xfer, 1:4" are five items and show names, while
// "xfer, 1:5" makes six and changes to numbers. Numbers are joined without spaces. The flag reads
// "Xfer Out" for expenses and "Xfer Into" for incomes, and it replaces "None" when nothing else is
// listed. A default SearchList means all.
TEST_F(SearchListSyntax, ShowsNamesUpToFiveItemsAndNumbersBeyond) {
    SearchList list;
    ASSERT_TRUE(parse_search_list(SearchListKind::Expenses, "1:5", list));
    EXPECT_EQ(search_list_text(SearchListKind::Expenses, list), "E01, E02, E03, E04, E05");
    ASSERT_TRUE(parse_search_list(SearchListKind::Expenses, "xfer, 1:4", list));
    EXPECT_EQ(search_list_text(SearchListKind::Expenses, list), "Xfer Out, E01, E02, E03, E04");
    ASSERT_TRUE(parse_search_list(SearchListKind::Expenses, "xfer, 1:5", list));
    EXPECT_EQ(search_list_text(SearchListKind::Expenses, list), "Xfer Out, 1,2,3,4,5");
    ASSERT_TRUE(parse_search_list(SearchListKind::Expenses, "1:6", list));
    EXPECT_EQ(search_list_text(SearchListKind::Expenses, list), "1,2,3,4,5,6");
    ASSERT_TRUE(parse_search_list(SearchListKind::Incomes, "xfer", list));
    EXPECT_EQ(search_list_text(SearchListKind::Incomes, list), "Xfer Into");
    EXPECT_EQ(search_list_text(SearchListKind::Incomes, SearchList{0, {}, false}), "None");
    EXPECT_EQ(search_list_text(SearchListKind::Incomes, SearchList{}), "All");
}

// Words may be shortened and their case is ignored; one that fits no sort item gives 0.
TEST(SearchKeywords, SortAndSubtotalChoices) {
    const std::vector<std::pair<std::string, int>> sorts = {
        {"a", 7}, {"Category", 6}, {"p", 8}, {"check Number", 3}, {"d", 2}, {"i", 4}, {"x", 0},
    };
    for (const auto& [text, key] : sorts)
        EXPECT_EQ(search_sort_key(text), key) << text;
    // The sort key decides what the word means. With key 2, the one "d" gives, "yes" means
    // subtotals by day and a period can be named; with key 8, from "p", "Yes" means one per sort
    // item and "Month" gives none.
    EXPECT_EQ(search_subtotals(2, "yes"), kSubtotalsDay);
    EXPECT_EQ(search_subtotals(2, "w"), kSubtotalsWeek);
    EXPECT_EQ(search_subtotals(2, "Quarter"), kSubtotalsQuarter);
    EXPECT_EQ(search_subtotals(2, "No"), kSubtotalsNone);
    EXPECT_EQ(search_subtotals(8, "Yes"), kSubtotalsBySortItem);
    EXPECT_EQ(search_subtotals(8, "Month"), kSubtotalsNone);
}

}  // namespace
}  // namespace velkor
