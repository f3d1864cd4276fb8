/*
 * Edits a month index as two parallel arrays, record numbers and dates, where position `at` in
 * both describes one entry. The count marks the used part; the arrays may be longer, so their size
 * is no guide to the number of entries.
 */
#include "register/index_entries.h"

#include <algorithm>
#include <cstdlib>

namespace velkor {

// The sign of a date is stored but ignored for order. With dates 5, -8, 8 and records 3, 4, 9,
// inserting date 8 with record 6 stops at position 2, before record 9.
void index_insert(MonthIndex& index, DayDate date, int record) {
    const int magnitude = std::abs(date);
    int at = 0;
    while (at < index.count) {
        const int other = std::abs(index.dates[at]);
        if (other > magnitude || (other == magnitude && index.records[at] > record)) break;
        ++at;
    }
    const std::size_t needed = static_cast<std::size_t>(index.count) + 1;
    if (index.records.size() < needed) index.records.resize(needed);
    if (index.dates.size() < needed) index.dates.resize(needed);
    // Copied from the back because the ranges overlap and entries move up.
    std::copy_backward(index.records.begin() + at, index.records.begin() + index.count,
                       index.records.begin() + index.count + 1);
    std::copy_backward(index.dates.begin() + at, index.dates.begin() + index.count,
                       index.dates.begin() + index.count + 1);
    index.records[at] = static_cast<std::int16_t>(record);
    index.dates[at] = date;
    ++index.count;
}

bool index_remove(MonthIndex& index, int record) {
    const int at = index_find(index, record);
    if (at < 0) return false;
    std::copy(index.records.begin() + at + 1, index.records.begin() + index.count,
              index.records.begin() + at);
    std::copy(index.dates.begin() + at + 1, index.dates.begin() + index.count,
              index.dates.begin() + at);
    --index.count;
    return true;
}

int index_find(const MonthIndex& index, int record) {
    for (int at = 0; at < index.count; ++at) {
        if (index.records[at] == record) return at;
    }
    return -1;
}

}  // namespace velkor
