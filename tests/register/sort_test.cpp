/*
 * Sorts lists of record numbers by the different keys and checks the resulting order, the busy
 * notice and what happens when memory is refused. The fixture writes four January 1991
 * transactions, and the tests pass their numbers to sort_lines, which reorders the list in place.
 * The expected orders name records 1 to 4, so they depend on the order in which SetUp adds them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "register/header_io.h"
#include "register/ledger.h"
#include "register/line_sort.h"
#include "register/record_io.h"
#include "support/posting_register.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

using namespace posting_register;

class LineSort : public PostingRegisterTest {
  protected:
    void SetUp() override {
        PostingRegisterTest::SetUp();
        // Records 1 and 3 tie on date, on account and, apart from case, on payee, which lets the
        // tests see whether equal keys keep their order. Their check numbers are padded
        // differently: as raw text "   102" would come before "  101 ", yet 3 is expected before
        // 1.
        add(Payment, kChecking, kFood, 500, 10, "   102", "acme");
        add(Deposit, kSavings, kSalary, 300, 5, "      ", "Zed");
        add(TransferOut, kChecking, 0, 700, 10, "  101 ", "ACME");
        add(ExpenseSplitHeader, kVisa, 0, 100, 1, "abc", "bob");
    }
    static void add(int kind, int account, int category, std::int32_t amount, int day,
                    const char* check, const char* payee) {
        XactLine line = make_line(kind, account, category, amount, date_encode(1991, 1, day));
        line.check_number = check;
        line.payee = fit(payee, 20);
        line.number = static_cast<std::int16_t>(add_record());
        ASSERT_TRUE(write_xact(line.number, line));
    }
};

TEST_F(LineSort, ShowsTheBusyNoticeWhileSorting) {
    std::vector<std::int16_t> records = {1, 2};
    BusyWatch busy;
    sort_lines(records, SortByPayee);
    EXPECT_EQ(busy.message(), "Sorting in progress.");
}

TEST_F(LineSort, OrdersByEveryKeyKeepingEqualKeysInTheirOrder) {
    struct Case {
        int key;
        std::vector<std::int16_t> before, after;
    };
    // By date the days are 10, 5, 10 and 1, so 3, 2, 1, 4 becomes 4, 2, 3, 1: records 3 and 1 tie
    // and stay as they came.
    const Case cases[] = {
        {SortNone, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {SortUnsorted, {4, 3, 2, 1}, {4, 3, 2, 1}},
        {SortByDate, {1, 2, 3, 4}, {4, 2, 1, 3}},
        {SortByDate, {3, 2, 1, 4}, {4, 2, 3, 1}},
        {SortByCheckNumber, {1, 2, 3, 4}, {2, 3, 1, 4}},
        {SortBySide, {1, 2, 3, 4}, {2, 1, 3, 4}},
        {SortByAmount, {1, 2, 3, 4}, {4, 2, 1, 3}},
        {SortByCategory, {1, 2, 3, 4}, {1, 4, 2, 3}},  // Food, MULTIPLE, Salary, Xfer Out
        {SortByAccount, {1, 2, 3, 4}, {1, 3, 2, 4}},
        {SortByPayee, {1, 2, 3, 4}, {1, 3, 4, 2}},  // acme, ACME, bob, Zed
        {SortByPayee, {3, 2, 1, 4}, {3, 1, 4, 2}},
    };
    for (const Case& c : cases) {
        std::vector<std::int16_t> records = c.before;
        sort_lines(records, c.key);
        EXPECT_EQ(records, c.after) << "key " << c.key;
    }
}

bool refuse_memory(std::size_t) { return false; }

TEST_F(LineSort, WithoutMemoryTheListStaysAsItWasAfterAWarning) {
    std::vector<std::int16_t> records = {3, 2, 1, 4};
    // The refusing gate is in place only around the sort; the old one returns before the checks,
    // so later tests get memory again.
    const MemoryGate old_gate = set_memory_gate(refuse_memory);
    sort_lines(records, SortByPayee);
    set_memory_gate(old_gate);
    EXPECT_EQ(records, (std::vector<std::int16_t>{3, 2, 1, 4}));
    EXPECT_EQ(reported(ReportKind::Warning),
              std::vector<std::string>{"Insufficient memory for requested sort."});
}

}  // namespace
}  // namespace velkor
