#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace velkor {

// Bytes written to a file but held back from it: ranges that never overlap
// or touch, each with the bytes it holds now. A later write over part of a
// range replaces those bytes; ranges that meet are merged into one.
class PendingWrites {
  public:
    void add(std::int64_t offset, std::span<const std::uint8_t> bytes);
    // Copies over `buffer`, read from the file at `offset`, the bytes held
    // back for any part of it.
    void overlay(std::int64_t offset, std::span<std::uint8_t> buffer) const;

    // True when the bytes from `first` up to `last` are all held back.
    bool covers(std::int64_t first, std::int64_t last) const;
    bool empty() const { return ranges_.empty(); }
    void clear() { ranges_.clear(); }
    // The ranges by offset, and their ownership with them; none are left.
    std::map<std::int64_t, std::vector<std::uint8_t>> take();

  private:
    std::map<std::int64_t, std::vector<std::uint8_t>> ranges_;  // by first offset
};

}  // namespace velkor
