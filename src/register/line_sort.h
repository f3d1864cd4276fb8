#pragma once

#include <cstdint>
#include <span>

namespace velkor {

// The keys a list of transactions can be sorted by; the numbers are those of
// the transaction search.
enum SortKey : int {
    SortNone = 0,
    SortUnsorted = 1,
    SortByDate = 2,
    SortByCheckNumber = 3,
    SortBySide = 4,  // deposits before payments
    SortByAmount = 5,
    SortByCategory = 6,
    SortByAccount = 7,
    SortByPayee = 8,
};

// Reorders a list of transaction record numbers by the key, reading each
// record. Texts compare trimmed and ignoring case. The sort is stable: equal
// keys keep their order. Keys 0 and 1 leave the list as it is.
void sort_lines(std::span<std::int16_t> records, int key);

}  // namespace velkor
