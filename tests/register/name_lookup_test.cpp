/*
 * Checks how typed text is matched to accounts, expenses and incomes. match_name answers with the
 * positions that fit, or with a single refused position when the context leaves out what was
 * found, along with the text it used; usable_entries lists the positions a context allows. The
 * fixture builds a small register whose reserved entries stand at the end of each table, behind
 * some blank positions. Results are positions in the user's order, so swapping two entries changes
 * them.
 */
#include "register/name_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/entry_order.h"
#include "support/register_fixture.h"

namespace velkor {
namespace {

// Accounts 1-3 and CASH at 6; expenses 1-5, blanks at 6 and 7, then "Expen
// Misc", "Cash......" and "Cash (Net)" at 8-10; incomes 1-2 and "Incom Misc"
// at 4.
class NameLookupTest : public RegisterTest {
  protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // Six accounts, four incomes and ten expenses are more slots than the names below fill.
        // That leaves blanks at accounts 4 and 5, expenses 6 and 7, and income 3.
        RegisterBuilder builder(path(), RegisterLimits{200, 6, 4, 10});
        builder.add_account("Checking");
        builder.add_account("Savings");
        builder.add_account("Charge Crd");
        // Three names share the letter G to make "g" ambiguous, and "401k Plan" starts with digits
        // so that a number can also be the start of a name.
        for (const char* name : {"Groceries", "Gifts", "Gas", "Clothing", "401k Plan"})
            builder.add_expense(name);
        builder.add_income("Salary");
        builder.add_income("Interest");
        builder.finish();
    }
};

struct Case {
    NameTable table;
    std::string typed;
    LookupContext context;
    std::vector<int> candidates;
    // The position that was found but left out by the context, or 0. In these cases it is set only
    // when there are no candidates.
    int refused;
};

constexpr NameTable kAccounts = NameTable::Accounts;
constexpr NameTable kExpenses = NameTable::Expenses;
constexpr NameTable kIncomes = NameTable::Incomes;
// For expenses, AllButLast leaves out only position 10, while NoReserved leaves out 8, 9 and 10.
// NoCash leaves out the CASH account.
constexpr LookupContext kAll = LookupContext::All;
constexpr LookupContext kNotLast = LookupContext::AllButLast;
constexpr LookupContext kNoReserved = LookupContext::NoReserved;
constexpr LookupContext kNoCash = LookupContext::NoCash;

TEST_F(NameLookupTest, TypedTextNamesEntriesByNumberOrByPrefixEitherWay) {
    // A number counts only if its position is in use. "6" is a blank and "401" is beyond the
    // table, so both are tried as names, and "401" finds "401k Plan" at 5. "cash" fits 9 and 10;
    // when reserved entries are left out, the first of them is the one refused.
    const std::vector<Case> cases = {
        // Names, case ignored, the shorter a leading part of the other.
        {kExpenses, "Groceries", kAll, {1}, 0},
        {kExpenses, "gIF", kAll, {2}, 0},
        {kExpenses, "g", kAll, {1, 2, 3}, 0},
        {kExpenses, "Groceries and more", kAll, {1}, 0},
        {kExpenses, "Gifts for all", kAll, {2}, 0},
        {kExpenses, "Grocx", kAll, {}, 0},
        {kExpenses, "  gas  ", kAll, {3}, 0},
        {kAccounts, "ch", kAll, {1, 3}, 0},
        {kIncomes, "SAL", kNoReserved, {1}, 0},
        // An empty or blank text names nothing.
        {kExpenses, "", kAll, {}, 0},
        {kAccounts, "   ", kAll, {}, 0},
        // Numbers of in-use entries; others fall back to the names.
        {kExpenses, "2", kAll, {2}, 0},
        {kExpenses, " 0003 ", kAll, {3}, 0},
        {kExpenses, "6", kAll, {}, 0},
        {kExpenses, "0", kAll, {}, 0},
        {kExpenses, "401", kAll, {5}, 0},
        {kAccounts, "2", kNoCash, {2}, 0},
        {kAccounts, "0002", kAll, {}, 0},  // accounts take numbers of 3 characters at most
        // Entries the context leaves out are found, and refused.
        {kExpenses, "10", kNotLast, {}, 10},
        {kExpenses, "9", kNotLast, {9}, 0},
        {kExpenses, "8", kNoReserved, {}, 8},
        {kExpenses, "cash", kNoReserved, {}, 9},
        {kExpenses, "cash", kNotLast, {9}, 0},
        {kExpenses, "cash", kAll, {9, 10}, 0},
        {kExpenses, "c", kNoReserved, {4}, 0},  // Clothing comes first: the rest are dropped
        {kIncomes, "incom", kNoReserved, {}, 4},
        {kIncomes, "4", kAll, {4}, 0},
        {kAccounts, "cash", kNoCash, {}, 6},
        {kAccounts, "6", kNoCash, {}, 6},
        {kAccounts, "cash", kAll, {6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        const NameMatch match = match_name(c.table, c.typed, c.context);
        EXPECT_EQ(match.candidates, c.candidates);
        EXPECT_EQ(match.refused, c.refused);
    }
}

TEST_F(NameLookupTest, EntriesAreSearchedInTheUsersOrder) {
    swap_positions(ledger().expenses, 1, 3);  // Gas first, Groceries third
    // "g" gives the same three positions as before the swap, so it cannot show the new order by
    // itself. "gro" now leads to 3 instead of 1.
    EXPECT_EQ(match_name(kExpenses, "g", kAll).candidates, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(match_name(kExpenses, "gro", kAll).candidates, std::vector<int>{3});
    EXPECT_EQ(match_name(kExpenses, "1", kAll).candidates, std::vector<int>{1});
    EXPECT_EQ(entry_name(kExpenses, 1), "Gas       ");
}

TEST_F(NameLookupTest, TheMatchedTextIsCutToTenCharactersAndStrippedWhenThatFindsIt) {
    EXPECT_EQ(match_name(kExpenses, " gifts ", kAll).text, "gifts");
    // The cut comes after ten characters and keeps the blank behind "for". In the next line " xyz
    // " matches nothing and still comes back without its blanks.
    EXPECT_EQ(match_name(kExpenses, "Gifts for all", kAll).text, "Gifts for ");
    EXPECT_EQ(match_name(kExpenses, " xyz ", kAll).text, "xyz");
}

TEST_F(NameLookupTest, UsableEntriesAreTheInUseOnesWithinTheContext) {
    // Blank positions are skipped but the rest keep their numbers, which is why 5 is followed by 8
    // in the second list and 2 by 4 for incomes.
    EXPECT_EQ(usable_entries(kExpenses, kNoReserved), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(usable_entries(kExpenses, kNotLast), (std::vector<int>{1, 2, 3, 4, 5, 8, 9}));
    EXPECT_EQ(usable_entries(kIncomes, kAll), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(usable_entries(kAccounts, kNoCash), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace velkor
