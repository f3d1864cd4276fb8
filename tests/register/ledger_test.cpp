/*
 * Exercises the in-memory ledger: its allocation, the lookups between positions and table indices,
 * the reserved entries, account balances and totals, and also the fiscal year labels. The fixture
 * allocates small tables and reverses their order maps, so a position and its index differ almost
 * everywhere and a mix-up of the two shows. The tests change the global ledger directly and then
 * call the functions that read it. Because that ledger is shared, the tests free its tables or
 * reset its header when they have changed them.
 */
#include "register/ledger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/messages.h"
#include "register/year_labels.h"

namespace velkor {
namespace {

// A ledger of A = 15, I = 10, E = 40 with every position in use and the
// order maps reversed (position u shows slot size + 1 - u).
class LedgerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ledger_allocate(RegisterLimits{200, 15, 10, 40}));
        Ledger& l = ledger();
        l.header.accounts_used = 15;
        l.header.income_used = 10;
        l.header.expense_used = 40;
        reverse_order(l.accounts);
        reverse_order(l.incomes);
        reverse_order(l.expenses);
    }
    // The header is reset separately, so that used counts set by one test do not reach the next.
    void TearDown() override {
        ledger_free();
        ledger().header = RegisterHeader{};
    }

    // Fills both maps as inverses of each other: order_map is indexed by position and gives a
    // table index, reverse_map goes the other way. With n = 15, position 1 gets index 15 and index
    // 15 gets position 1.
    template <class Record>
    static void reverse_order(std::vector<Record>& table) {
        // Entry 0 holds the total and has no position, so the maps cover 1 to n.
        int n = static_cast<int>(table.size()) - 1;
        for (int u = 1; u <= n; ++u) {
            table[u].order_map = static_cast<std::int16_t>(n + 1 - u);
            table[n + 1 - u].reverse_map = static_cast<std::int16_t>(u);
        }
    }
};

// Each table has one entry more than its slots, for the total at index 0: 15 + 1, 10 + 1 and 40 +
// 1. The report order of incomes starts out as the identity and is untouched by the reversal.
TEST_F(LedgerTest, TablesHoldTotalEntryAndSlots) {
    EXPECT_EQ(ledger().accounts.size(), 16u);
    EXPECT_EQ(ledger().incomes.size(), 11u);
    EXPECT_EQ(ledger().expenses.size(), 41u);
    EXPECT_GE(ledger().month_index.records.size(), 341u);
    EXPECT_EQ(ledger().income_report_order[10], 10);
}

TEST_F(LedgerTest, PositionsAndIndicesAreInverse) {
    for (int u = 1; u <= 15; ++u) {
        EXPECT_EQ(account_at(u), 16 - u);
        EXPECT_EQ(account_position(account_at(u)), u);
    }
    EXPECT_EQ(income_at(1), 10);
    EXPECT_EQ(expense_position(40), 1);
    EXPECT_EQ(category_at(Side::Expense, 2), 39);
    EXPECT_EQ(category_position(Side::Income, 3), 8);
}

// 0 is the answer for none, both for an argument outside the table and for a stored map value that
// points outside it. Damaged maps therefore never yield an index beyond the table here.
TEST_F(LedgerTest, LookupsOutsideTheTableAnswerNone) {
    ledger().accounts[4].order_map = 16;    // stored map beyond the table
    ledger().expenses[7].reverse_map = -1;  // stored position below 1
    const int none[] = {account_at(0),       account_at(16),       account_at(-1),
                        account_position(0), account_position(16), account_at(4),
                        expense_position(7), income_at(11)};
    for (int answer : none)
        EXPECT_EQ(answer, 0);
}

// Reserved entries are found by position, counted back from the used count. With 40 expenses in
// use, ExpenseMisc is at position 38, Cash at 39 and CashNet at 40, which the reversed map turns
// into indices 3, 2 and 1.
TEST_F(LedgerTest, ReservedEntriesFollowTheUsedCounts) {
    EXPECT_EQ(cash_account(), 1);  // order map of slot 15
    ledger().header.accounts_used = 12;
    EXPECT_EQ(cash_account(), 4);  // order map of slot 12, wherever it is held
    EXPECT_EQ(reserved_category(ReservedCategory::IncomeMisc), 1);
    EXPECT_EQ(reserved_category(ReservedCategory::ExpenseMisc), 3);
    EXPECT_EQ(reserved_category(ReservedCategory::Cash), 2);
    EXPECT_EQ(reserved_category(ReservedCategory::CashNet), 1);
}

// The balance is confirmed plus unconfirmed deposits minus unconfirmed payments: 100000 + 2500 -
// 700 = 101800. The cash account, an undefined account and indices outside the table answer 0.
TEST_F(LedgerTest, AccountBalance) {
    Account& a = ledger().accounts[5];
    a.defined = true;
    a.confirmed_balance = 100000;
    a.unconfirmed_deposit_sum = 2500;
    a.unconfirmed_payment_sum = 700;
    ledger().accounts[1] = a;  // CASH (position 15)
    // The copy carries the defined flag along, so it has to be cleared afterwards.
    ledger().accounts[6] = a;
    ledger().accounts[6].defined = false;
    struct Case {
        int index;
        MoneySum balance;
    };
    const Case cases[] = {{5, 101800}, {1, 0}, {6, 0}, {0, 0}, {16, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(account_balance(c.index), c.balance) << c.index;

    // The result, 3999999300, does not fit in 32 bits, so the sum has to be formed in the wider
    // MoneySum.
    a.confirmed_balance = 2000000000;
    a.unconfirmed_deposit_sum = 2000000000;
    EXPECT_EQ(account_balance(5), MoneySum{4000000000} - 700);
}

// Entry 0 of a record's amounts is its total over the selected months, and kBudgetBase is the same
// for the budget. Table entry 0 sums the defined cash-flow records month by month: month 1 gives
// 301 + 401 = 702, and an unselected month gives 0.
TEST_F(LedgerTest, TotalsCoverSelectedMonthsAndCashFlowRecords) {
    auto& ex = ledger().expenses;
    for (int slot : {3, 4, 5}) {
        ex[slot].defined = true;
        for (int m = 1; m <= 12; ++m) {
            ex[slot].amounts[m] = 100 * slot + m;
            ex[slot].amounts[kBudgetBase + m] = 10;
        }
    }
    ex[3].cash_flow = true;
    ex[4].cash_flow = true;  // 5 counts in its own total but not in TOTAL
    ex[6].amounts[1] = 55;   // undefined: its total is 0 and TOTAL ignores it
    // A stale total, which recomputing must set to 0 because the record is undefined.
    ex[6].amounts[0] = 99;

    MonthSelection months{};
    months[1] = months[2] = true;
    recompute_totals(months);
    EXPECT_EQ(ex[3].amounts[0], 301 + 302);
    EXPECT_EQ(ex[5].amounts[0], 501 + 502);
    EXPECT_EQ(ex[5].amounts[kBudgetBase], 20);
    EXPECT_EQ(ex[6].amounts[0], 0);
    EXPECT_EQ(ex[0].amounts[1], 301 + 401);
    EXPECT_EQ(ex[0].amounts[2], 302 + 402);
    for (int m = 3; m <= 12; ++m)
        EXPECT_EQ(ex[0].amounts[m], 0) << m;
    EXPECT_EQ(ex[0].amounts[0], 301 + 401 + 302 + 402);
    // Two cash-flow records, two selected months, 10 each.
    EXPECT_EQ(ex[0].amounts[kBudgetBase], 40);
}

TEST_F(LedgerTest, TotalsOfLargeAmountsDoNotWrap) {
    Account& a = ledger().accounts[2];
    a.defined = true;
    a.cash_flow = true;
    for (int m = 1; m <= 12; ++m)
        a.amounts[m] = 1999999999;
    // Twelve months of 1999999999 come to 23999999988, far beyond 32 bits, both in the record and
    // in the table's total.
    recompute_totals(all_months());
    EXPECT_EQ(a.amounts[0], MoneySum{12} * 1999999999);
    EXPECT_EQ(ledger().accounts[0].amounts[0], MoneySum{12} * 1999999999);
}

std::vector<std::string>& captured() {
    static std::vector<std::string> texts;
    return texts;
}

struct Refusal {
    std::size_t refused_bytes;  // the gate refuses allocations of this many bytes
};
Refusal refusal{0};
// Refuses by exact size, so one chosen allocation fails while others of a different size succeed.
bool gate(std::size_t bytes) { return bytes != refusal.refused_bytes; }

TEST(LedgerAllocation, FailureOutcomes) {
    const RegisterLimits limits{200, 15, 10, 40};
    struct Case {
        std::size_t refused;
        bool tables;
        bool payees;
        const char* message;
    };
    // The refused sizes must match the requests exactly, or the failure never happens. Accounts
    // and categories are one request: 164 * 52 + 204 * 16 = 11792 bytes, with the total entries
    // counted in.
    const Case cases[] = {
        {164 * (11 + 41) + 204 * 16, false, false,
         "Insufficient memory to load accounts and categories - Register file not opened."},
        {4 * 341, false, false, "Insufficient memory to month indices - Register file not opened."},
        {sizeof(FrequentPayeeList), true, false,
         "Insufficient memory for frequent-payee list - list will not be available."},
    };
    const ReportsTo reports([](ReportKind, std::string_view t) { captured().emplace_back(t); });
    set_memory_gate(gate);
    for (const Case& c : cases) {
        captured().clear();
        refusal.refused_bytes = c.refused;
        bool allocated = ledger_allocate(limits);
        // The payee list is requested only once the tables exist. Its failure leaves them usable,
        // whereas either of the other failures leaves no tables at all.
        if (allocated) ledger_allocate_payees();
        EXPECT_EQ(allocated, c.tables) << c.message;
        EXPECT_EQ(ledger().accounts.empty(), !c.tables) << c.message;
        EXPECT_EQ(ledger().payees_available(), c.payees) << c.message;
        EXPECT_EQ(captured(), std::vector<std::string>{c.message});
    }
    // The gate is global and would otherwise go on refusing allocations in later tests.
    set_memory_gate(nullptr);
    ledger_free();
}

// A fiscal year is named after the calendar year it ends in, and the offset is the number of
// months by which it ends after December of the year before. Offset 6 with 1991 ends in June 1991,
// so it starts in July 1990; offset 0 is the plain calendar year.
TEST(YearLabels, PeriodAndRegisterYear) {
    struct Case {
        int year;
        int offset;
        const char* label;
    };
    const Case cases[] = {
        {1991, 6, "July 1990 - June 1991"},
        {1990, 0, "January 1990 - December 1990"},
        {1991, 1, "February 1990 - January 1991"},
        {1992, 11, "December 1991 - November 1992"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fiscal_period_label(c.year, c.offset), c.label);

    ledger().header.fiscal_year = 1991;
    ledger().header.fiscal_offset = 6;
    EXPECT_EQ(fiscal_year_label(), "July 1990 - June 1991");
    // Without an offset the register's own label shortens to the bare year, unlike
    // fiscal_period_label.
    ledger().header.fiscal_offset = 0;
    EXPECT_EQ(fiscal_year_label(), "1991");
    ledger().header = RegisterHeader{};
}

}  // namespace
}  // namespace velkor
