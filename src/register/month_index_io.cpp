/*
 * Moves a slot's index between the register file and a MonthIndex, whose parallel records and
 * dates arrays hold count live entries and spare room after them. Reading decodes the stored block
 * and hands it to the purge, whose result becomes the answer. Writing sorts, clamps, warns and
 * encodes, so the caller's index is changed too. The shorter overloads take the limits from the
 * open ledger's header.
 */
#include "register/month_index_io.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "context/messages.h"
#include "register/format_version.h"
#include "register/index_purge.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/record_codec.h"
#include "register/register_io.h"
#include "values/month_names.h"
#include "values/number_format.h"
#include "values/types.h"

namespace velkor {

namespace {

constexpr int kNearlyFullMargin = 20;

// Arrays only grow here; new places are zero and count is left alone.
void ensure_room(MonthIndex& index, int capacity) {
    if (static_cast<int>(index.records.size()) < capacity) index.records.resize(capacity, 0);
    if (static_cast<int>(index.dates.size()) < capacity) index.dates.resize(capacity, 0);
}

// With a capacity of 100, 80 entries pass quietly and 81 give the warning.
void warn_if_nearly_full(int slot, int count, int capacity) {
    if (count <= capacity - kNearlyFullMargin) return;
    report_warning(integer_text(static_cast<std::int16_t>(count), "####") + " xacts in " +
                   std::string(kMonthLongNames[slot]) +
                   "\nMax allowed =" + integer_text(static_cast<std::int16_t>(capacity), "####"));
}

}  // namespace

// Compacts both arrays in place, keeping the order. With record_count 8, records 5, 0, 9 become
// just 5, and the answer is 2; what lies beyond the new count is stale.
int remove_bad_references(MonthIndex& index, int record_count) {
    int kept = 0;
    for (int i = 0; i < index.count; ++i) {
        if (index.records[i] < 1 || index.records[i] > record_count) continue;
        index.records[kept] = index.records[i];
        index.dates[kept] = index.dates[i];
        ++kept;
    }
    int removed = index.count - kept;
    index.count = kept;
    return removed;
}

int read_month_index(const RegisterLimits& limits, int slot, MonthIndex& index) {
    const int capacity = month_index_capacity(limits, slot);
    const std::int32_t offset = month_index_offset(limits, slot);
    ensure_room(index, capacity);
    std::vector<std::uint8_t> numbers(2 + 2 * capacity);
    std::vector<std::uint8_t> dates(2 * capacity);
    // The stored block is a two-byte count, capacity record numbers and capacity dates of two
    // bytes each: for capacity 100 the dates start 202 bytes in.
    bool ok = read_at(offset, numbers) && read_at(offset + 2 + 2 * capacity, dates);
    if (!ok) {
        // A failed read leaves an empty index, so old entries cannot pass for this slot's.
        index.count = 0;
        return -1;
    }
    decode_month_index(numbers, dates, capacity, index);
    return purge_month_index(limits, slot, index);
}

int read_month_index(int slot, MonthIndex& index) {
    return read_month_index(ledger().header.limits, slot, index);
}

// The standard slot compares its stored values the other way round from the months. The comparison
// is strict, so equal neighbours count as in order.
void sort_month_index(int slot, MonthIndex& index) {
    auto earlier = [&](int a, int b) {
        return slot == kSlotStandard ? index.dates[a] > index.dates[b]
                                     : index.dates[a] < index.dates[b];
    };
    // An index in order, as most are when written, stays as it is.
    bool in_order = true;
    for (int i = 1; i < index.count && in_order; ++i)
        in_order = !earlier(i, i - 1);
    if (in_order) return;
    // Sorts positions rather than entries, so that one permutation moves both arrays: dates 30,
    // 10, 20 give order 1, 2, 0.
    std::vector<int> order(index.count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), earlier);
    std::vector<std::int16_t> records(index.count);
    std::vector<DayDate> dates(index.count);
    for (int i = 0; i < index.count; ++i) {
        records[i] = index.records[order[i]];
        dates[i] = index.dates[order[i]];
    }
    std::copy(records.begin(), records.end(), index.records.begin());
    std::copy(dates.begin(), dates.end(), index.dates.begin());
}

bool write_month_index(const RegisterLimits& limits, int slot, MonthIndex& index) {
    const int capacity = month_index_capacity(limits, slot);
    const std::int32_t offset = month_index_offset(limits, slot);
    ensure_room(index, capacity);
    // Sorting comes before the clamp, so entries beyond the capacity are cut from the end of the
    // sorted order.
    sort_month_index(slot, index);
    index.count = std::clamp(index.count, 0, capacity);
    warn_if_nearly_full(slot, index.count, capacity);
    // The count and record numbers, then the dates right after them: one write.
    std::vector<std::uint8_t> bytes(2 + 4 * static_cast<std::size_t>(capacity));
    const std::span<std::uint8_t> numbers = std::span(bytes).first(2 + 2 * capacity);
    const std::span<std::uint8_t> dates = std::span(bytes).subspan(numbers.size());
    // On false nothing is encoded or written by this function, but the index in memory is already
    // sorted and clamped.
    if (!prepare_for_days(std::span(index.dates).first(index.count))) return false;
    encode_month_index(index, capacity, numbers, dates);
    return write_at(offset, bytes);
}

bool write_month_index(int slot, MonthIndex& index) {
    return write_month_index(ledger().header.limits, slot, index);
}

}  // namespace velkor
