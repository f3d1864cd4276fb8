/*
 * Turns the register's limits into byte offsets by chaining the regions: each begins where the one
 * before it ends, so changing one limit moves everything behind it. Slots and records count from
 * 1, month indexes from 0. The overloads without limits use the loaded header, so they follow any
 * change to it at once.
 */
#include "register/layout.h"

#include <algorithm>

#include "register/ledger.h"
#include "values/types.h"

namespace velkor {

namespace {

// A capacity of 100 takes 402 bytes, so 14 indexes take 5628 and the accounts begin at 11698 +
// 5628 = 17326.
std::int32_t month_index_size(int capacity) { return 4 * capacity + 2; }

std::int32_t accounts_base(const RegisterLimits& limits) {
    return kMonthIndexesOffset + (kSlotFuture + 1) * month_index_size(limits.month_capacity);
}

const RegisterLimits& loaded() { return ledger().header.limits; }

}  // namespace

std::int32_t month_index_offset(const RegisterLimits& limits, int slot) {
    if (slot == kSlotStandard) return kStandardIndexOffset;
    return kMonthIndexesOffset + slot * month_index_size(limits.month_capacity);
}

int month_index_capacity(const RegisterLimits& limits, int slot) {
    return slot == kSlotStandard ? kStandardIndexCapacity : limits.month_capacity;
}

std::int32_t account_offset(const RegisterLimits& limits, int slot) {
    return accounts_base(limits) + kAccountSize * (slot - 1);
}

std::int32_t income_offset(const RegisterLimits& limits, int slot) {
    // The slot after the last account is where the incomes begin: with 10 accounts based at 17326,
    // that is 17326 + 2340 = 19666.
    return account_offset(limits, limits.account_slots + 1) + kCategorySize * (slot - 1);
}

std::int32_t expense_offset(const RegisterLimits& limits, int slot) {
    // Expenses continue the income table without a gap: with 20 income slots, expense 1 lies where
    // income 21 would.
    return income_offset(limits, limits.income_slots + slot);
}

std::int32_t record_area_offset(const RegisterLimits& limits) {
    return expense_offset(limits, limits.expense_slots + 1);
}

std::int32_t record_offset(const RegisterLimits& limits, int record_number) {
    return record_area_offset(limits) + kRecordSize * (record_number - 1);
}

std::int64_t register_length_bound(const RegisterHeader& header) {
    const RegisterLimits& l = header.limits;
    // Clamping comes before the offsets are worked out, so that damaged values never enter the
    // multiplications.
    const RegisterLimits bounded{std::clamp(l.month_capacity, 0, kMaxMonthCapacity),
                                 std::clamp(l.account_slots, 0, kMaxAccounts),
                                 std::clamp(l.income_slots, 0, kMaxCategories),
                                 std::clamp(l.expense_slots, 0, kMaxCategories)};
    const int records = std::clamp<int>(header.record_count, 0, kMaxRecords);
    // With 10 records counted, the bound lies 11 * 70 = 770 bytes past the start of the record
    // area.
    return std::int64_t{record_area_offset(bounded)} + std::int64_t{kRecordSize} * (records + 1);
}

std::int32_t month_index_offset(int slot) { return month_index_offset(loaded(), slot); }
int month_index_capacity(int slot) { return month_index_capacity(loaded(), slot); }
std::int32_t account_offset(int slot) { return account_offset(loaded(), slot); }
std::int32_t income_offset(int slot) { return income_offset(loaded(), slot); }
std::int32_t expense_offset(int slot) { return expense_offset(loaded(), slot); }
std::int32_t record_area_offset() { return record_area_offset(loaded()); }
std::int32_t record_offset(int record_number) { return record_offset(loaded(), record_number); }

}  // namespace velkor
