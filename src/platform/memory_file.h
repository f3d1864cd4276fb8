#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/mapped_bytes.h"

namespace velkor {

// The bytes of a file that lives in memory only, for a private working
// copy. It also keeps what it first held in every range that was changed
// since it started, so that the bytes it started with can be told without a
// second copy of the whole file.
class MemoryFile {
  public:
    // `length` zero bytes, to be filled through starting_bytes(); empty when
    // the memory could not be had.
    explicit MemoryFile(std::size_t length);
    explicit MemoryFile(std::span<const std::uint8_t> bytes);

    // The bytes to fill before anything is written: what they hold when it
    // starts is what the file started with.
    std::span<std::uint8_t> starting_bytes() { return bytes_.span(); }
    // The bytes as they are now count as the ones the file started with.
    void restart();

    // As a file does: a read stops at the end, a write past the end or a
    // longer length fills the gap with zeros; nothing is transferred at a
    // negative offset. A write or length that finds no memory fails.
    std::size_t read_at(std::int64_t offset, std::span<std::uint8_t> out) const;
    std::size_t write_at(std::int64_t offset, std::span<const std::uint8_t> data);
    bool set_length(std::int64_t length);
    std::int64_t length() const { return static_cast<std::int64_t>(bytes_.size()); }

    // The bytes as they are now.
    std::span<const std::uint8_t> bytes() const { return bytes_.span(); }
    // The bytes from `offset` (up to `size` of them, fewer where the file
    // ended) as they were when the file started: a view of the bytes now
    // when nothing there changed, else copied into `scratch`.
    std::span<const std::uint8_t> original(std::int64_t offset, std::int64_t size,
                                           std::vector<std::uint8_t>& scratch) const;

  private:
    // From the first byte a write at `offset` changes up to after the last.
    std::pair<std::int64_t, std::int64_t> changed_part(std::int64_t offset,
                                                       std::span<const std::uint8_t> data) const;
    // Keeps the bytes from `first` to `last` that no earlier change replaced.
    void keep_original(std::int64_t first, std::int64_t last);

    MappedBytes bytes_;
    std::int64_t original_length_;
    // The first bytes of each changed range, by offset; the ranges never
    // overlap and lie within the original length.
    std::map<std::int64_t, std::vector<std::uint8_t>> replaced_;
};

}  // namespace velkor
