/*
 * Checks that index_insert keeps a month index in date order with ties broken by record number,
 * and that index_remove takes out one entry and closes the gap. Indexes are built from and
 * compared as plain (record, date) pairs up to count, so spare room behind the entries in use
 * plays no part in the comparison.
 */
#include "register/index_entries.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velkor {
namespace {

using Entries = std::vector<std::pair<int, int>>;  // (record, date)

Entries entries_of(const MonthIndex& index) {
    Entries out;
    for (int i = 0; i < index.count; ++i)
        out.emplace_back(index.records[i], index.dates[i]);
    return out;
}

MonthIndex index_of(const Entries& entries) {
    MonthIndex index;
    for (const auto& [record, date] : entries) {
        index.records.push_back(static_cast<std::int16_t>(record));
        index.dates.push_back(static_cast<DayDate>(date));
    }
    index.count = static_cast<int>(entries.size());
    return index;
}

TEST(IndexInsert, GoesByDateThenRecordNumber) {
    struct Case {
        const char* what;
        Entries before;
        int record, date;
        Entries after;
    };
    const Case cases[] = {
        {"into an empty index", {}, 5, 100, {{5, 100}}},
        {"before a later date", {{3, 90}, {4, 110}}, 5, 100, {{3, 90}, {5, 100}, {4, 110}}},
        {"after an equal date of a lower record",
         {{3, 100}, {4, 110}},
         5,
         100,
         {{3, 100}, {5, 100}, {4, 110}}},
        {"before an equal date of a higher record", {{7, 100}}, 5, 100, {{5, 100}, {7, 100}}},
        {"at the end", {{3, 90}}, 5, 100, {{3, 90}, {5, 100}}},
        // Standard sets: the pseudo-dates -N run by set number.
        {"standard sets by set number", {{3, -1}, {4, -3}}, 5, -2, {{3, -1}, {5, -2}, {4, -3}}},
    };
    for (const Case& c : cases) {
        MonthIndex index = index_of(c.before);
        // The date comes before the record in this call, the reverse of the pairs above.
        index_insert(index, static_cast<DayDate>(c.date), c.record);
        EXPECT_EQ(entries_of(index), c.after) << c.what;
    }
}

TEST(IndexInsert, UsesTheRoomOfAnIndexHeldAtItsCapacity) {
    MonthIndex index = index_of({{3, 90}, {4, 110}});
    // There is room for five entries while count stays 2. The insertion has to move (4, 110) up
    // within that room instead of making the vectors longer.
    index.records.resize(5);
    index.dates.resize(5);
    index_insert(index, 100, 9);
    EXPECT_EQ(entries_of(index), (Entries{{3, 90}, {9, 100}, {4, 110}}));
    EXPECT_EQ(index.records.size(), 5u);
}

TEST(IndexRemove, TakesOutTheFirstEntryOfTheRecord) {
    // Record 4 is listed twice. One call takes out a single entry and leaves the other, so count
    // falls from 4 to 3.
    MonthIndex index = index_of({{3, 90}, {4, 100}, {4, 100}, {6, 110}});
    EXPECT_TRUE(index_remove(index, 4));
    EXPECT_EQ(entries_of(index), (Entries{{3, 90}, {4, 100}, {6, 110}}));
    EXPECT_FALSE(index_remove(index, 8));
    EXPECT_EQ(index.count, 3);
}

}  // namespace
}  // namespace velkor
