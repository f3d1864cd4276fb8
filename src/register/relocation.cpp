/*
 * Moves the records and the month indexes within the open register file when a change of limits
 * shifts their places. New places come from the limits already in the header, old ones from the
 * offset or capacity the caller passes. Old and new regions can overlap, so the direction of each
 * copy depends on which way the data moves. Both functions test for a failed wholesale change
 * before each step.
 */
#include "register/relocation.h"

#include <array>

#include "register/layout.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/progress.h"
#include "register/register_io.h"
#include "register/wholesale_change.h"

namespace velkor {

namespace {

constexpr int kLastMovedSlot = 13;  // the standard slot has a fixed place

void copy_record(std::int32_t from, std::int32_t to) {
    std::array<std::uint8_t, kRecordSize> bytes{};
    // A failed read or write has been reported; the copy goes on.
    if (read_at(from, bytes)) write_at(to, bytes);
}

// Reads by the old limits and writes by the current ones. The ledger's working month index serves
// as the buffer, so what it held before is lost. A slot that cannot be read is not written.
void move_month_slot(const RegisterLimits& old_limits, int slot) {
    register_progress().month_index_relocating(slot);
    MonthIndex& index = ledger().month_index;
    if (read_month_index(old_limits, slot, index) >= 0) write_month_index(slot, index);
}

}  // namespace

void relocate_records(std::int32_t old_offset) {
    const std::int32_t new_offset = record_area_offset();
    const int count = ledger().header.record_count;
    RegisterProgress& progress = register_progress();
    progress.records_relocating();
    // Records are numbered from 1: record 3 starts 2 * kRecordSize past the start of its area.
    const auto place = [](std::int32_t area, int n) { return area + kRecordSize * (n - 1); };
    if (new_offset <= old_offset) {
        for (int n = 1; n <= count && !wholesale_change_failed(); ++n) {
            copy_record(place(old_offset, n), place(new_offset, n));
            progress.records_relocated(n - 1, count - n);
        }
    } else {
        // Moving up, a record lands on the old places of higher-numbered ones, so the last goes
        // first. With a shift of two records, record 1 lands on old record 3, which has been
        // copied by then.
        for (int n = count; n >= 1 && !wholesale_change_failed(); --n) {
            copy_record(place(old_offset, n), place(new_offset, n));
            progress.records_relocated(count - n + 1, n - 1);
        }
    }
}

void relocate_month_indexes(int old_capacity) {
    RegisterLimits old_limits = ledger().header.limits;
    old_limits.month_capacity = old_capacity;
    register_progress().month_indexes_relocating();
    const auto moves_up = [&](int slot) {
        return month_index_offset(slot) > month_index_offset(old_limits, slot);
    };
    for (int slot = kLastMovedSlot; slot >= 0 && !wholesale_change_failed(); --slot)
        if (moves_up(slot)) move_month_slot(old_limits, slot);
    // A slot whose offset stays the same counts as not moving up, so it is still read and
    // rewritten here.
    for (int slot = 0; slot <= kLastMovedSlot && !wholesale_change_failed(); ++slot)
        if (!moves_up(slot)) move_month_slot(old_limits, slot);
}

}  // namespace velkor
