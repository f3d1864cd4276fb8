/*
 * Checks how entries are laid out in a pick grid and how a lookup leads back to a position in it.
 * The three functions below form the PickSource that supplies the grid, so every expected layout
 * follows from these few lines. The lookup yields an entry's number, which is then turned into a
 * row and column.
 */
#include "ui/pick_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

// A source of its own, without a register: accounts A1 to A5 (the third
// undefined, so absent) and one expense, found by the lookup under "x".
std::vector<PickEntry> entries(PickKind table) {
    if (table == PickKind::Expenses) return {{PickKind::Expenses, 1, 7, "Rent"}};
    if (table != PickKind::Accounts) return {};
    std::vector<PickEntry> accounts;
    for (int number : {1, 2, 4, 5})
        accounts.push_back({PickKind::Accounts, number, number + 10, "A" + std::to_string(number)});
    return accounts;
}
int look_up(PickKind table, std::string_view text) {
    // The result is the entry's own number, not its place in the list: 4 is A4, the third entry. 0
    // means nothing was found.
    return text == "x" && table == PickKind::Accounts ? 4 : 0;
}
MoneySum no_balance(int) { return 0; }
const PickSource source{entries, look_up, no_balance};

std::vector<std::string> names(const std::vector<PickEntry>& column) {
    std::vector<std::string> result;
    for (const PickEntry& entry : column)
        result.push_back(entry.name);
    return result;
}

TEST(PickGrid, SpreadsOneTableDownTheColumnsAndFindsTheLookedUpEntry) {
    const PickGrid grid = build_pick_grid(source, PickKind::Accounts, 3);
    // Four entries over three columns need 4 / 3 rounded up, so 2 rows. Each column is filled
    // before the next, which leaves the third empty.
    EXPECT_EQ(grid.rows, 2);
    ASSERT_EQ(grid.columns.size(), 3u);
    EXPECT_EQ(names(grid.columns[0]), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(names(grid.columns[1]), (std::vector<std::string>{"A4", "A5"}));
    EXPECT_TRUE(grid.columns[2].empty());
    // Rows and columns count from 1 here, while grid.columns is indexed from 0.
    EXPECT_EQ(pick_entry_at(grid, 1, 3), nullptr);

    int row = 0;
    int column = 0;
    ASSERT_TRUE(look_up_pick_entry(source, grid, "x", row, column));
    EXPECT_EQ(pick_entry_at(grid, row, column)->name, "A4");
    EXPECT_FALSE(look_up_pick_entry(source, grid, "y", row, column));
}

TEST(PickGrid, AllGivesEachTableAHeadedColumn) {
    const PickGrid grid = build_pick_grid(source, PickKind::All, 1);
    EXPECT_EQ(grid.headings, (std::vector<std::string>{"Accounts", "Expenses", "Incomes"}));
    // The longest table sets the number of rows: four accounts against one expense.
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(names(grid.columns[1]), std::vector<std::string>{"Rent"});
    EXPECT_TRUE(grid.columns[2].empty());
}

}  // namespace
}  // namespace velkor
