/*
 * Drives the ledger's frequent payee list in three ways: straight through keep_frequent_payee,
 * through filing with add, and through validate, which counts the uses again. The list is shared
 * state reached through ledger().payees, and the tests arrange its counts and replace position by
 * hand before the call they examine. Once the list is full, where a new payee lands depends on
 * those counts and on that position. The last test runs the same calls with and without a
 * FrequentPayeeIndex and compares the resulting lists entry by entry.
 */
#include "register/frequent_payees.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "register/register_io.h"
#include "register/register_save.h"
#include "validation_fixture.h"

namespace velkor {
namespace {

using namespace posting_register;

class FrequentPayeesTest : public ValidationTest {
  protected:
    // Scans from the front and returns the first match, so with a duplicated payee the lower entry
    // wins. Stored names are padded with blanks, hence the trim. The side is part of the match,
    // because a payment and a deposit may carry the same name. The result points into the list
    // itself and is nullptr when nothing matches.
    static const FrequentPayee* entry(const std::string& payee, bool expense) {
        const FrequentPayeeList& list = *ledger().payees;
        for (int p = 0; p < list.count; ++p) {
            const FrequentPayee& e = list.entries[p];
            if (trim(e.payee) == payee && e.payment_side == expense) return &e;
        }
        return nullptr;
    }
};

TEST_F(FrequentPayeesTest, UseCountsAreCountedAgainFromTheTransactions) {
    XactLine grocer = line(Payment, kChecking, kFood, 2500, day(1, 10), "Grocer");
    grocer.check_number = "101   ";
    add(grocer);
    grocer.amount = 1800;
    grocer.check_number = "ATM   ";
    add(grocer);
    add(line(Deposit, kSavings, kSalary, 90000, day(2, 1)));
    // Neither this split header nor the transfer below earns an entry: the fresh list further down
    // holds just the grocer and the salary.
    add(line(IncomeSplitHeader, kSavings, 0, 100, day(2, 2), "Not kept"));
    add(line(TransferOut, kChecking, 0, 100, day(2, 3), "Savings"));
    // A stale list: a wrong count for the grocer and an entry nothing uses.
    FrequentPayeeList& list = *ledger().payees;
    keep_frequent_payee(grocer);
    // Filing has already put the grocer first in the list, so this overwrites a real count.
    // Validation must come back to 2, one for each of the two grocer payments, and not add to the
    // 9.
    list.entries[0].use_count = 9;
    keep_frequent_payee(line(Payment, kChecking, kLoan, 5, day(1, 1), "Gone"));

    validate();
    // A plain validation resets counts but removes nothing: the grocer, the salary deposit and the
    // unused "Gone" make three.
    ASSERT_EQ(list.count, 3);
    const FrequentPayee* kept = entry("Grocer", true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->use_count, 2);
    ASSERT_NE(entry("Gone", true), nullptr);
    EXPECT_EQ(entry("Gone", true)->use_count, 0);
    const FrequentPayee* salary = entry("Deposit <-Salary", false);
    ASSERT_NE(salary, nullptr);
    EXPECT_EQ(salary->use_count, 1);
    EXPECT_EQ(salary->amount, 90000);
    EXPECT_EQ(salary->category, kSalary);

    // Started afresh, the list holds only what the transactions give, with
    // the check-number text kept only when it is not a number.
    validate(true);
    ASSERT_EQ(list.count, 2);
    // The position names the entry placed last, so a fresh list of two leaves it at index 1.
    EXPECT_EQ(list.replace_position, 1);
    EXPECT_EQ(list.entries[0].payee, "Grocer              ");
    // The first grocer payment had the number 101, which is kept as blanks. The later "ATM" does
    // not replace it, since a repeated payee raises the count and leaves the rest of the entry
    // alone.
    EXPECT_EQ(list.entries[0].check_text, "      ");
    EXPECT_EQ(list.entries[0].use_count, 2);
    EXPECT_EQ(list.entries[0].amount, 2500);  // the entry as first made
    EXPECT_EQ(entry("Gone", true), nullptr);
}

TEST_F(FrequentPayeesTest, AFullListReplacesTheNextEntryUsedOnlyOnce) {
    FrequentPayeeList& list = *ledger().payees;
    for (int p = 0; p < kPayeeCount; ++p)
        keep_frequent_payee(line(Payment, kChecking, kFood, p, day(1, 1), "P" + std::to_string(p)));
    ASSERT_EQ(list.count, kPayeeCount);
    list.entries[0].use_count = 3;
    // Filling the list marks entries as changed, so the marks are cleared to let the checks below
    // see what the newcomer alone touches.
    list.changed.fill(false);

    XactLine newcomer = line(Payment, kChecking, kFood, 77, day(1, 2), "New");
    newcomer.check_number = "ATM   ";
    keep_frequent_payee(newcomer);
    // The search wraps to entry 0, finds a count of 3, lowers it to 2 and moves on. Entry 1 has a
    // count of 1 and is overwritten.
    EXPECT_EQ(list.entries[0].use_count, 2);  // passed over, counting one less
    EXPECT_TRUE(list.changed[0]);
    EXPECT_EQ(list.replace_position, 1);
    EXPECT_EQ(trim(list.entries[1].payee), "New");
    EXPECT_EQ(list.entries[1].check_text, "ATM   ");
    EXPECT_EQ(list.entries[1].use_count, 1);
    EXPECT_TRUE(list.changed[1]);
}

TEST_F(FrequentPayeesTest, FilingIntoAFullListOfUnusedEntriesReplacesTheNextOne) {
    // Validation counts the uses again from the transactions, so a full list
    // of payees no transaction uses any more is left with every count at 0.
    FrequentPayeeList& list = *ledger().payees;
    for (int p = 0; p < kPayeeCount; ++p)
        keep_frequent_payee(line(Payment, kChecking, kFood, p, day(1, 1), "P" + std::to_string(p)));
    validate();
    ASSERT_EQ(list.count, kPayeeCount);
    ASSERT_EQ(list.entries[0].use_count, 0);
    // The search starts one past this position, so the two new payees take entries 6 and 7. A
    // count of 0 must be as replaceable as a count of 1.
    list.replace_position = 5;

    add(line(Payment, kChecking, kFood, 1250, day(3, 1), "Newcomer"));
    add(line(Deposit, kSavings, kSalary, 9000, day(3, 2)));
    EXPECT_EQ(list.replace_position, 7);
    EXPECT_EQ(trim(list.entries[6].payee), "Newcomer");
    EXPECT_EQ(list.entries[6].use_count, 1);
    EXPECT_EQ(list.entries[6].amount, 1250);
    EXPECT_EQ(trim(list.entries[7].payee), "Deposit <-Salary");
    EXPECT_EQ(list.entries[8].use_count, 0) << "nothing else counted down";
}

TEST_F(FrequentPayeesTest, WhatFilingKeepsIsInTheFileAfterClosing) {
    add(line(Payment, kChecking, kFood, 1250, day(3, 1), "Grocer"));
    add(line(Payment, kChecking, kFood, 1300, day(3, 8), "Grocer"));
    ASSERT_TRUE(close_register());

    ASSERT_TRUE(register_file().open(path(), File::Mode::ReadOnly));
    ASSERT_EQ(read_header(), HeaderCheck::Accepted);
    // The header supplies the limits that size the tables, and the payee list needs its own
    // storage before read_payees can fill it, so these steps keep this order.
    ASSERT_TRUE(ledger_allocate(ledger().header.limits));
    ASSERT_TRUE(ledger_allocate_payees());
    ASSERT_TRUE(read_payees());
    const FrequentPayee* grocer = entry("Grocer", true);
    ASSERT_NE(grocer, nullptr);
    EXPECT_EQ(grocer->use_count, 2);
    EXPECT_EQ(grocer->amount, 1250);
    EXPECT_EQ(grocer->account, kChecking);
}

// Validation finds the payees through an index; whatever it meets, a list
// kept with the index ends as the same list kept by scanning: the same payee
// held twice (the first counts), full lists whose entries are replaced one
// after another.
TEST_F(FrequentPayeesTest, TheIndexKeepsTheListAsScanningDoes) {
    FrequentPayeeList& list = *ledger().payees;
    for (int p = 0; p < kPayeeCount; ++p)
        keep_frequent_payee(line(Payment, kChecking, kFood, p, day(1, 1), "P" + std::to_string(p)));
    // This overwrites "P9", so a search for that name now fails while "P4" has two candidates.
    list.entries[9] = list.entries[4];  // "P4" twice
    const FrequentPayeeList start = list;
    // The list after "P4" is kept three times, and after many more payees.
    auto keep_all = [&](bool indexed) {
        list = start;
        // The index is made after the list is restored, so that it starts from the same contents
        // as the scanning run. It is never passed to keep_frequent_payee: its being alive is what
        // puts it in use, and it ends with the lambda.
        std::optional<FrequentPayeeIndex> index;
        if (indexed) index.emplace();
        for (int n = 0; n < 3; ++n)
            keep_frequent_payee(line(Payment, kChecking, kFood, n, day(2, 1), "P4"));
        const FrequentPayeeList twice = list;
        for (int n = 0; n < 900; ++n) {
            const int kind = n % 7 == 0 ? Deposit : Payment;
            const int category = kind == Deposit ? kSalary : n % 3 == 0 ? kLoan : kFood;
            // As 37 and 260 share no factor, 260 rounds in a row give 260 different names. For
            // example, n = 7 gives a deposit from "P259", and n = 8 gives 296 % 260, a Food
            // payment to "P36".
            const std::string payee = "P" + std::to_string(n * 37 % 260);
            keep_frequent_payee(line(kind, kChecking, category, n, day(2, 1), payee));
        }
        return std::pair{twice, list};
    };
    const auto [scanned_twice, scanned] = keep_all(false);
    const auto [indexed_twice, indexed] = keep_all(true);
    EXPECT_EQ(scanned_twice.entries[4].use_count, start.entries[4].use_count + 3);
    EXPECT_EQ(indexed_twice.entries[4].use_count, scanned_twice.entries[4].use_count);
    EXPECT_EQ(indexed_twice.entries[9].use_count, start.entries[9].use_count);
    EXPECT_EQ(indexed.count, scanned.count);
    EXPECT_EQ(indexed.replace_position, scanned.replace_position);
    int replaced = 0;
    for (int p = 0; p < kPayeeCount; ++p) {
        const FrequentPayee& a = indexed.entries[p];
        const FrequentPayee& b = scanned.entries[p];
        EXPECT_EQ(a.payee, b.payee) << p;
        EXPECT_EQ(a.category, b.category) << p;
        EXPECT_EQ(a.payment_side, b.payment_side) << p;
        EXPECT_EQ(a.use_count, b.use_count) << p;
        EXPECT_EQ(a.amount, b.amount) << p;
        // Counts entries whose name or category differs from the start. Without the check on it
        // below, two lists that had hardly changed would also compare equal.
        replaced += a.payee != start.entries[p].payee || a.category != start.entries[p].category;
    }
    EXPECT_GT(replaced, kPayeeCount / 2);
}

}  // namespace
}  // namespace velkor
