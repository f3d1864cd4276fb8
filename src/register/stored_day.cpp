/*
 * Maps 16-bit date fields to DayDate and back, so pseudo-dates survive the round trip.
 */
#include "register/stored_day.h"

#include <cstdint>

namespace velkor {

namespace {

constexpr int kPatternCount = 65536;

}  // namespace

DayDate get_day(ConstBytes bytes, int offset) {
    const auto bits = static_cast<std::uint16_t>(get_int16(bytes, offset));
    // Pattern 65519 gives -17 and 65535 gives -1.
    return bits > kHighestStoredDay ? bits - kPatternCount : bits;
}

void put_day(Bytes bytes, int offset, DayDate date) {
    put_int16(bytes, offset, static_cast<std::int16_t>(static_cast<std::uint16_t>(date)));
}

}  // namespace velkor
