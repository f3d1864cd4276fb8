/*
 * Checks how month indexes are sorted, purged of bad references, and stored in the register file.
 * Sorting and purging run on indexes in memory; the file tests write an index to a newly built
 * register and read it back. Those tests set record_count by hand, because it decides which
 * references survive a read. Slot 14, the standard slot, differs from the months in sort
 * direction, place and capacity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "register/byte_fields.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/register_io.h"
#include "support/register_fixture.h"

namespace velkor {
namespace {

struct Entry {
    std::int16_t record;
    DayDate date;
    // Lets EXPECT_EQ compare whole vectors of entries.
    bool operator==(const Entry&) const = default;
};

MonthIndex make_index(const std::vector<Entry>& entries) {
    MonthIndex index;
    for (const Entry& e : entries) {
        index.records.push_back(e.record);
        index.dates.push_back(e.date);
    }
    index.count = static_cast<int>(entries.size());
    return index;
}

std::vector<Entry> entries_of(const MonthIndex& index) {
    std::vector<Entry> entries;
    for (int i = 0; i < index.count; ++i)
        entries.push_back({index.records[i], index.dates[i]});
    return entries;
}

TEST(MonthIndexSort, DateOrderKeepsRecordOrderOfEqualDates) {
    struct Case {
        int slot;
        std::vector<Entry> given;
        std::vector<Entry> sorted;
    };
    const Case cases[] = {
        {1, {{5, 300}, {2, 100}, {9, 300}, {3, 200}}, {{2, 100}, {3, 200}, {5, 300}, {9, 300}}},
        // equal dates stay as inserted, even when the record numbers descend
        {3, {{7, 500}, {4, 500}, {1, 400}}, {{1, 400}, {7, 500}, {4, 500}}},
        // the standard slot runs by set number: dates -1, -2 ... descending
        {14, {{8, -3}, {2, -1}, {6, -3}, {4, -2}}, {{2, -1}, {4, -2}, {8, -3}, {6, -3}}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        MonthIndex index = make_index(c.given);
        // The slot decides the direction: dates ascend in slots 1 and 3 and descend in slot 14,
        // where -1 comes before -2.
        sort_month_index(c.slot, index);
        EXPECT_EQ(entries_of(index), c.sorted) << "slot " << c.slot;
    }
}

TEST(MonthIndexPurge, ReferencesOutsideTheRecordAreaAreRemoved) {
    struct Case {
        std::vector<Entry> given;
        int record_count;
        std::vector<Entry> kept;
    };
    // Valid numbers run from 1 up to and including the record count. With a count of 5, records 1
    // and 5 stay while 0, 6 and -2 go; with a count of 0 nothing can stay.
    const Case cases[] = {
        {{{1, 10}, {0, 11}, {5, 12}, {6, 13}, {-2, 14}}, 5, {{1, 10}, {5, 12}}},
        {{{3, 10}, {4, 11}}, 4, {{3, 10}, {4, 11}}},
        {{{3, 10}}, 0, {}},
    };
    for (const Case& c : cases) {
        MonthIndex index = make_index(c.given);
        int removed = remove_bad_references(index, c.record_count);
        EXPECT_EQ(entries_of(index), c.kept);
        // The answer is the number of entries taken out, 5 - 2 = 3 in the first case.
        EXPECT_EQ(removed, static_cast<int>(c.given.size() - c.kept.size()));
    }
}

using MonthIndexFile = RegisterTest;

TEST_F(MonthIndexFile, ReadClampsAndPurges) {
    RegisterBuilder(path()).finish();
    // No transactions are written for this count. It is enough to make 9 a bad reference while 1
    // and 3 stay good.
    ledger().header.record_count = 3;
    MonthIndex stored = make_index({{1, 20}, {9, 21}, {3, 22}});
    ASSERT_TRUE(write_month_index(2, stored));

    MonthIndex index;
    EXPECT_EQ(read_month_index(2, index), 1);
    EXPECT_EQ(entries_of(index), (std::vector<Entry>{{1, 20}, {3, 22}}));

    // A stored count above the capacity reads as the capacity.
    std::array<std::uint8_t, 2> count{};
    // The count is the first field of a stored index, so writing two bytes at the index's offset
    // replaces it and leaves the entries alone. 250 is above the capacity of 200.
    put_int16(count, 0, 250);
    ASSERT_TRUE(write_at(month_index_offset(2), count));
    // With so many records no stored number is too high, and only entries holding 0 are removed:
    // 200 - 3 = 197.
    ledger().header.record_count = 32000;
    EXPECT_EQ(read_month_index(2, index), 200 - 3);  // the unused entries hold record 0
    EXPECT_EQ(index.count, 3);
}

TEST_F(MonthIndexFile, NearlyFullWarning) {
    RegisterBuilder(path()).finish();
    ledger().header.record_count = 500;
    // The two counts lie on either side of the threshold: with a capacity of 200, an index of 180
    // entries is written silently and one of 181 brings the warning.
    for (int count : {180, 181}) {
        reports().clear();
        std::vector<Entry> entries;
        for (int i = 1; i <= count; ++i)
            entries.push_back({static_cast<std::int16_t>(i), 400});
        MonthIndex index = make_index(entries);
        ASSERT_TRUE(write_month_index(1, index));
        if (count == 180) {
            EXPECT_TRUE(reports().empty());
        } else {
            ASSERT_EQ(reports().size(), 1u);
            EXPECT_EQ(reports()[0].first, ReportKind::Warning);
            EXPECT_EQ(reports()[0].second, " 181 xacts in January\nMax allowed = 200");
        }
    }
}

TEST_F(MonthIndexFile, StandardSlotHasItsOwnPlaceAndCapacity) {
    // A month holds only 50 entries in this register. The 300 written below fit because slot 14
    // has a capacity of 340 of its own.
    RegisterBuilder(path(), RegisterLimits{50, 5, 5, 10}).finish();
    // Keeps all 300 references valid when the index is read back.
    ledger().header.record_count = 400;
    std::vector<Entry> entries;
    for (int i = 1; i <= 300; ++i)
        entries.push_back({static_cast<std::int16_t>(i), -1});
    MonthIndex index = make_index(entries);
    reports().clear();
    ASSERT_TRUE(write_month_index(14, index));
    EXPECT_TRUE(reports().empty());  // 300 of 340
    MonthIndex back;
    EXPECT_EQ(read_month_index(14, back), 0);
    EXPECT_EQ(back.count, 300);
    // Slot 0 still reads as empty, so the standard index was not stored in its place.
    EXPECT_EQ(read_month_index(0, back), 0);
    EXPECT_EQ(back.count, 0);
}

}  // namespace
}  // namespace velkor
