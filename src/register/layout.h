#pragma once

#include <cstdint>

#include "register/records.h"

namespace velkor {

// Where each region and record of a register file lies. The fixed part comes
// first; the month indexes 0 to 13, the accounts, the categories and the
// records follow at offsets that depend on the limits.

constexpr int kHeaderReadSize = 56;
constexpr int kHeaderSize = 100;
constexpr int kSiblingAreaOffset = 160;
constexpr int kSiblingEntrySize = 40;
constexpr int kSiblingEntryCount = 33;
constexpr int kStandardIndexOffset = 1480;
constexpr int kStandardIndexCapacity = 340;
constexpr int kStdSetOffset = 2844;
constexpr int kStdSetSize = 50;
constexpr int kPayeeHeaderOffset = 3694;
constexpr int kPayeeEntriesOffset = 3698;
constexpr int kPayeeEntrySize = 40;
constexpr int kMonthIndexesOffset = 11698;
constexpr int kAccountSize = 234;  // written; the record proper is 204 bytes
constexpr int kAccountReadSize = 204;
constexpr int kCategorySize = 164;
constexpr int kRecordSize = 70;    // transaction and comment records
constexpr int kXactReadSize = 52;  // the fields of a transaction

// With the limits given.
std::int32_t month_index_offset(const RegisterLimits& limits, int slot);
int month_index_capacity(const RegisterLimits& limits, int slot);
std::int32_t account_offset(const RegisterLimits& limits, int slot);
std::int32_t income_offset(const RegisterLimits& limits, int slot);
std::int32_t expense_offset(const RegisterLimits& limits, int slot);
std::int32_t record_area_offset(const RegisterLimits& limits);
std::int32_t record_offset(const RegisterLimits& limits, int record_number);

// The most bytes a register file with this header can hold: its record area
// with one record more than it counts (a carry-over leaves one behind). A
// value out of its bounds counts as the bound, so no header, however
// damaged, implies more than the largest register. Nothing past it is read.
std::int64_t register_length_bound(const RegisterHeader& header);

// With the limits of the loaded register.
std::int32_t month_index_offset(int slot);
int month_index_capacity(int slot);
std::int32_t account_offset(int slot);
std::int32_t income_offset(int slot);
std::int32_t expense_offset(int slot);
std::int32_t record_area_offset();
std::int32_t record_offset(int record_number);

}  // namespace velkor
