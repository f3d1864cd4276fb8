/*
 * Builds registers on disk, reads them back through the register's own read functions and writes
 * them out again, checking that the copy has the same bytes as its source. What is read goes
 * partly into the shared ledger() and partly into FileContents; saving needs both, so a load has
 * to come first. Further tests store odd or oversized values and check what a write and a read
 * make of them.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "register/header_io.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "support/register_fixture.h"
#include "values/month_slots.h"

namespace velkor {
namespace {

// Everything of a register that the ledger does not hold.
struct FileContents {
    // Indexed by slot from 0, whereas standard sets and records are numbered from 1 and sit one
    // place lower in their containers.
    std::array<MonthIndex, kSlotCount> months;
    StdSets sets;
    std::vector<RecordBytes> records;
};

// The order matters: the header supplies the limits that size the ledger and the record count that
// sizes contents.records, and the payee list is allocated before it is read. The function returns
// void because a failing ASSERT leaves it without a value.
void load_register(const std::string& path, FileContents& contents) {
    close_test_register();
    ASSERT_TRUE(register_file().open(path, File::Mode::ReadOnly));
    ASSERT_EQ(read_header(), HeaderCheck::Accepted);
    ASSERT_TRUE(ledger_allocate(ledger().header.limits));
    ASSERT_TRUE(ledger_allocate_payees());
    ASSERT_TRUE(read_tables());
    ASSERT_TRUE(read_payees());
    ASSERT_TRUE(read_std_sets(contents.sets));
    for (int slot = 0; slot < kSlotCount; ++slot)
        ASSERT_EQ(read_month_index(slot, contents.months[slot]), 0);
    contents.records.resize(ledger().header.record_count);
    for (int n = 1; n <= ledger().header.record_count; ++n)
        ASSERT_TRUE(read_record_bytes(n, contents.records[n - 1]));
}

// Writes the ledger and contents to a new file. The length is that of the source file and is set
// first, so the copy has that size even if no write function reaches the last bytes.
void save_register(const std::string& path, std::int64_t length, FileContents& contents) {
    ASSERT_TRUE(register_file().create(path));
    ASSERT_TRUE(register_file().set_length(length));
    ASSERT_TRUE(write_header());
    ASSERT_TRUE(write_tables());
    ASSERT_TRUE(write_sibling_area());
    // The new file holds no payee entries yet, so every entry is marked as changed for
    // write_payees() to store the whole list.
    ledger().payees->changed.fill(true);
    ASSERT_TRUE(write_payees());
    for (int s = 1; s <= kStdSetCount; ++s)
        ASSERT_TRUE(write_std_set(s, contents.sets[s - 1]));
    for (int slot = 0; slot < kSlotCount; ++slot)
        ASSERT_TRUE(write_month_index(slot, contents.months[slot]));
    for (std::size_t n = 1; n <= contents.records.size(); ++n)
        ASSERT_TRUE(write_record_bytes(static_cast<int>(n), contents.records[n - 1]));
}

Xact xact(XactKind kind, int account, int category, DayDate date, Money amount, const char* payee) {
    Xact x;
    x.kind = kind;
    x.account = static_cast<std::int16_t>(account);
    x.category = static_cast<std::int16_t>(category);
    x.date = date;
    x.amount = amount;
    x.payee = payee;
    return x;
}

// A register with a little of everything: accounts with amounts, a split
// payment with a comment, a transfer, a deleted transaction, a standard
// transaction, frequent payees, a titled standard set, an index entry left
// past the count.
void fill_register(RegisterBuilder& b, DayDate first_day) {
    int checking = b.add_account("Checking");
    int savings = b.add_account("Savings");
    int salary = b.add_income("Salary");
    int food = b.add_expense("Food");
    int rent = b.add_expense("Rent");
    Ledger& l = ledger();
    l.accounts[checking].confirmed_balance = 150000;
    l.accounts[checking].amounts[2] = -4500;
    l.accounts[checking].check_text = "1001  ";
    l.accounts[checking].last_check_number = 1001;
    l.accounts[savings].check_format.bytes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                              11, 12, 13, 14, 15, 66, 17, 18, 19, 20};
    l.incomes[salary].amounts[2] = 300000;
    l.incomes[salary].tax_code = "/W2  ";
    l.expenses[food].amounts[kBudgetBase + 2] = 20000;
    l.expenses[rent].reserved_text = "carried text";

    // In each filled case + 3 and + 9 fall in the first fiscal month, + 35 and + 40 in the second,
    // and - 30 before the fiscal year. From 1 January 1991 these are 4 and 10 January, 5 and 10
    // February, and 2 December 1990.
    b.add_xact(xact(Deposit, checking, salary, first_day + 40, 300000, "Employer"));
    b.add_xact(xact(ExpenseSplitHeader, checking, 0, first_day + 35, 4500, "Market"),
               "weekly shopping and the rent share");
    b.add_xact(xact(ExpenseSplitPart, checking, food, first_day + 35, 3000, "Market"));
    b.add_xact(xact(ExpenseSplitPart, checking, rent, first_day + 35, 1500, "Market"));
    b.add_xact(xact(TransferOut, checking, 0, first_day + 3, 10000, "Savings"));
    b.add_xact(xact(TransferIn, savings, 0, first_day + 3, 10000, "Payment (Checking)"));
    int deleted = b.add_xact(xact(Payment, checking, rent, first_day + 9, 700, "Gone"));
    b.add_xact(xact(Payment, checking, rent, -2, 80000, "Landlord"));
    b.add_xact(xact(Payment, checking, food, first_day - 30, 100, "Last year"));
    // Deleting keeps the record (kind negated) but drops it from its month.
    Xact gone = xact(Payment, checking, rent, first_day + 9, 700, "Gone");
    gone.number = static_cast<std::int16_t>(deleted);
    gone.kind = -Payment;
    ASSERT_TRUE(write_xact(deleted, gone));
    b.finish();

    // The builder still counted the deleted payment, so its month is corrected in the file after
    // finish(). The transfer pair is dated six days earlier in the same month, which makes 3
    // entries, of which 2 stay counted.
    MonthIndex month;
    int slot = date_month_slot(first_day + 9);
    ASSERT_EQ(read_month_index(slot, month), 0);
    ASSERT_EQ(month.count, 3);  // the transfer pair, then the deleted payment
    month.count = 2;            // the deleted entry stays on disk past the count
    ASSERT_TRUE(write_month_index(slot, month));

    FrequentPayeeList& payees = *l.payees;
    payees.count = 2;
    payees.replace_position = 5;
    payees.entries[0].payee = "Market              ";
    payees.entries[0].category = static_cast<std::int16_t>(food);
    payees.entries[0].account = static_cast<std::int16_t>(checking);
    payees.entries[0].payment_side = true;
    payees.entries[0].use_count = 3;
    payees.entries[0].amount = 4500;
    payees.entries[1].payee = "Deposit <-Salary    ";
    payees.entries[1].category = static_cast<std::int16_t>(salary);
    payees.entries[1].account = static_cast<std::int16_t>(checking);
    payees.changed[0] = payees.changed[1] = true;
    ASSERT_TRUE(write_payees());

    StdSet rent_set;
    rent_set.title = "Monthly rent";
    rent_set.recurrence = -3;
    rent_set.line_count = 1;
    rent_set.last_used = first_day + 1;
    ASSERT_TRUE(write_std_set(2, rent_set));
}

using RoundTrip = RegisterTest;

TEST_F(RoundTrip, ReadingAndWritingBackGivesTheSameBytes) {
    struct Case {
        RegisterLimits limits;
        int year;
        // With 0 the fiscal year starts in January of the given year, otherwise in month offset +
        // 1 of the year before: 2000 with 11 starts on 1 December 1999.
        int offset;
        DayDate first_day;  // first day of the fiscal year
        bool contents;
    };
    const Case cases[] = {
        {{200, 15, 10, 40}, 1991, 0, 18691, true},       // 1 January 1991
        {{50, 2, 3, 10}, 1991, 6, 18507, true},          // 1 July 1990
        {{1500, 250, 499, 500}, 2000, 11, 21947, true},  // 1 December 1999
        {{120, 7, 30, 60}, 1988, 3, 17320, false},       // 1 April 1987, empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limits.month_capacity);
        {
            // The builder goes out of scope before the register is closed and its bytes are taken,
            // so its destructor cannot touch the file after that.
            RegisterBuilder builder(path(), c.limits, c.year, c.offset);
            if (c.contents) {
                fill_register(builder, c.first_day);
            } else {
                builder.finish();
            }
        }
        close_test_register();
        const auto original = file_bytes(path());

        FileContents contents;
        load_register(path(), contents);
        save_register(path("COPY.REG"), static_cast<std::int64_t>(original.size()), contents);
        close_test_register();
        EXPECT_TRUE(file_bytes(path("COPY.REG")) == original);
    }
}

TEST_F(RoundTrip, AccountTailOnDiskHasNoEffect) {
    RegisterBuilder builder(path());
    int checking = builder.add_account("Checking");
    builder.finish();
    std::array<std::uint8_t, 30> junk;
    // A nonzero filler, so that the zeros expected at the end can only come from write_account().
    junk.fill(0xa5);
    ASSERT_TRUE(write_at(account_offset(checking) + kAccountReadSize, junk));
    ASSERT_TRUE(read_account(checking));
    EXPECT_EQ(ledger().accounts[checking].name, "Checking  ");
    ASSERT_TRUE(write_account(checking));
    // The buffer starts with the very zeros that are expected, so the ASSERT on read_at() is what
    // keeps a failed read from passing.
    std::array<std::uint8_t, 30> tail{};
    ASSERT_TRUE(read_at(account_offset(checking) + kAccountReadSize, tail));
    EXPECT_EQ(tail, (std::array<std::uint8_t, 30>{}));
}

TEST_F(RoundTrip, FrequentPayeeCountsAndReferencesAreChecked) {
    RegisterBuilder builder(path());
    int checking = builder.add_account("Checking");
    builder.finish();
    FrequentPayeeList& payees = *ledger().payees;
    struct Case {
        std::int16_t count, position;
        std::int16_t account, category;
        int read_count, read_position;
        int read_account, read_category;
    };
    // Count 200, position 199 and category 40 survive in the first row. One step further gives 0
    // and not the nearest allowed value: a count of 201 comes back as 0, not 200. Negative values
    // also become 0.
    const Case cases[] = {
        {200, 199, static_cast<std::int16_t>(checking), 40, 200, 199, checking, 40},
        {201, 200, 16, 41, 0, 0, 0, 0},
        {-1, -1, -3, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        payees.count = c.count;
        payees.replace_position = c.position;
        // Entry 7 is checked even where the count comes back as 0, so its account and category are
        // corrected independently of how many entries are in use.
        payees.entries[7].account = c.account;
        payees.entries[7].category = c.category;
        payees.entries[7].payment_side = true;
        payees.changed[7] = true;
        ASSERT_TRUE(write_payees());
        ASSERT_TRUE(read_payees());
        EXPECT_EQ(payees.count, c.read_count);
        EXPECT_EQ(payees.replace_position, c.read_position);
        EXPECT_EQ(payees.entries[7].account, c.read_account);
        EXPECT_EQ(payees.entries[7].category, c.read_category);
    }
}

TEST_F(RoundTrip, TotalTooLargeForTheFileIsSaidNotWrapped) {
    RegisterBuilder builder(path());
    int expense = builder.add_expense("Big");
    builder.finish();
    Category& big = ledger().expenses[expense];
    // Each month fits in 32 bits, but the twelve add up to 23999999988. Only the total in
    // amounts[0] is therefore stored as 2147483647, the largest signed 32-bit value, while the
    // months keep their amounts.
    for (int m = 1; m <= 12; ++m)
        big.amounts[m] = 1999999999;
    recompute_totals(all_months());
    // Drops earlier reports, so that the single warning counted below comes from write_category().
    reports().clear();
    ASSERT_TRUE(write_category(Side::Expense, expense));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, ReportKind::Warning);
    ASSERT_TRUE(read_category(Side::Expense, expense));
    EXPECT_EQ(ledger().expenses[expense].amounts[0], 2147483647);
    EXPECT_EQ(ledger().expenses[expense].amounts[12], 1999999999);
}

}  // namespace
}  // namespace velkor
