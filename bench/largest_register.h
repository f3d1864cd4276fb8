#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless_display.h"
#include "register/records.h"
#include "register/xact_line.h"

namespace velkor::bench {

// The largest register the limits allow: 1500 transactions in each of the
// month slots 0 to 13, 250 accounts and 999 income and expense categories,
// every entry defined and holding month amounts.
inline constexpr RegisterLimits kLargestLimits{1500, 250, 333, 666};
inline constexpr int kYear = 1991;

// The transactions a month holds in the largest register; and the most it
// can hold without validation warning that the month is nearly full.
inline constexpr int kFullMonth = 1500;
inline constexpr int kSoundMonth = 1480;

// Writes the largest register at `path` with `per_month` transactions in
// every month slot and closes it. Its month amounts are random, not posted
// from its transactions.
void make_largest_register(const std::string& path, int per_month = kFullMonth);

// Validates the register at `path` (named VELKOR.REG) as the program's
// Validate command does and closes it, so that it is sound.
void validate_register_at(const std::string& path);

// The headless display, made the screen's backend when it is not already.
HeadlessDisplay& headless_screen();

// Copies the largest register (made once per run in a scratch directory that
// is the current one) to VELKOR.REG, opens and loads it as the program does,
// on a headless screen, with pauses skipped and only errors reported (on
// stderr). Any register opened before is closed first.
void open_largest_register();

// Copies the largest register to `path`, for a run of the whole program.
void copy_largest_register(const std::string& path);

// The record numbers of every transaction, month by month in date order.
std::vector<std::int16_t> all_records();

// The largest register with room for kRoomPerMonth more lines in each month
// of the year. After each batch the month indexes and the record count are
// put back, so every batch meets the same register.
inline constexpr int kRoomPerMonth = 100;
class FilingRegister {
  public:
    FilingRegister();
    ~FilingRegister();
    FilingRegister(const FilingRegister&) = delete;
    FilingRegister& operator=(const FilingRegister&) = delete;

    // New payments, spread over the months in turn.
    static std::vector<XactLine> batch(int size);
    void put_back();

  private:
    std::array<MonthIndex, kSlotCount> months_;
    std::int16_t record_count_ = 0;
};

}  // namespace velkor::bench
