/*
 * Keeps a file's current bytes in one run and, in a map by offset, the starting bytes of the
 * ranges changed since. Writes and length changes save old bytes through keep_original before they
 * touch them, and original lays the saved ranges back over the current bytes. Calling restart
 * drops the saved ranges and makes the present contents the new start.
 */
#include "platform/memory_file.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velkor {

namespace {

std::int64_t end_of(const std::pair<const std::int64_t, std::vector<std::uint8_t>>& range) {
    return range.first + static_cast<std::int64_t>(range.second.size());
}

}  // namespace

// The length is read back from bytes_, which is empty when the mapping failed; bytes_ must
// therefore stay declared before original_length_.
MemoryFile::MemoryFile(std::size_t length)
    : bytes_(length), original_length_(static_cast<std::int64_t>(bytes_.size())) {}

MemoryFile::MemoryFile(std::span<const std::uint8_t> bytes) : MemoryFile(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), starting_bytes().begin());
}

void MemoryFile::restart() {
    replaced_.clear();
    original_length_ = length();
}

std::size_t MemoryFile::read_at(std::int64_t offset, std::span<std::uint8_t> out) const {
    if (offset < 0 || offset >= length()) return 0;
    const std::size_t n = std::min(out.size(), static_cast<std::size_t>(length() - offset));
    std::copy_n(bytes_.data() + offset, n, out.begin());
    return n;
}

std::size_t MemoryFile::write_at(std::int64_t offset, std::span<const std::uint8_t> data) {
    if (offset < 0) return 0;
    const std::int64_t end = offset + static_cast<std::int64_t>(data.size());
    // Worked out before the resize, because changed_part tells old bytes from new ones by the
    // current length. Nothing is kept until the resize has succeeded, so a write that finds no
    // memory leaves replaced_ as it was.
    const auto [first, last] = changed_part(offset, data);
    if (end > length() && !bytes_.resize(static_cast<std::size_t>(end))) return 0;
    keep_original(first, last);
    std::copy(data.begin(), data.end(), bytes_.data() + offset);
    return data.size();
}

bool MemoryFile::set_length(std::int64_t length) {
    // Saves the bytes about to be cut off while they can still be read; when the file grows, the
    // range is empty.
    keep_original(length, this->length());
    return bytes_.resize(static_cast<std::size_t>(length));
}

// Rewriting the same bytes changes nothing: only from the first byte the
// write changes up to the last one needs keeping; bytes past the end are all
// new.
std::pair<std::int64_t, std::int64_t> MemoryFile::changed_part(
    std::int64_t offset, std::span<const std::uint8_t> data) const {
    const std::int64_t end = offset + static_cast<std::int64_t>(data.size());
    if (offset >= length()) return {offset, end};
    const std::size_t over = static_cast<std::size_t>(std::min(end, length()) - offset);
    const std::uint8_t* now = bytes_.data() + offset;
    const std::size_t head = static_cast<std::size_t>(
        std::mismatch(data.begin(), data.begin() + over, now).first - data.begin());
    if (over < data.size()) return {offset + static_cast<std::int64_t>(head), end};
    if (head == over) return {end, end};
    // The write lies inside the file and differs somewhere, so this scan stops at a differing
    // byte. Writing 1 9 3 4 over 1 2 3 4 at offset 2 gives head 1 and tail 2, hence the range 3 to
    // 4.
    const std::size_t tail = static_cast<std::size_t>(
        std::mismatch(data.rbegin(), data.rend(), std::reverse_iterator(now + over)).first -
        data.rbegin());
    return {offset + static_cast<std::int64_t>(head), end - static_cast<std::int64_t>(tail)};
}

// Every byte of the original length is either still in `bytes_` or kept in
// `replaced_`: a byte outside the kept ranges was never changed.
void MemoryFile::keep_original(std::int64_t first, std::int64_t last) {
    last = std::min(last, original_length_);
    // The range before next may already cover first. With 0-4 and 6-8 kept, keeping 2 to 9 moves
    // first to 4, then saves 4-6 and 8-9; what was saved earlier is older and stays.
    auto next = replaced_.upper_bound(first);
    if (next != replaced_.begin()) first = std::max(first, end_of(*std::prev(next)));
    while (first < last) {
        const std::int64_t gap_end = next == replaced_.end() ? last : std::min(last, next->first);
        if (first < gap_end)
            replaced_.emplace_hint(
                next, first,
                std::vector<std::uint8_t>(bytes_.data() + first, bytes_.data() + gap_end));
        if (next == replaced_.end()) break;
        first = std::max(first, end_of(*next));
        ++next;
    }
}

std::span<const std::uint8_t> MemoryFile::original(std::int64_t offset, std::int64_t size,
                                                   std::vector<std::uint8_t>& scratch) const {
    const std::int64_t end = std::min(offset + size, original_length_);
    if (offset < 0 || offset >= end) return {};
    auto it = replaced_.upper_bound(offset);
    if (it != replaced_.begin() && end_of(*std::prev(it)) > offset) --it;
    if (it == replaced_.end() || it->first >= end)
        return bytes().subspan(static_cast<std::size_t>(offset),
                               static_cast<std::size_t>(end - offset));
    // The file may now be shorter than it was: read_at stops at its end, and the bytes cut off
    // come from the kept ranges below.
    scratch.assign(static_cast<std::size_t>(end - offset), 0);
    read_at(offset, scratch);
    for (; it != replaced_.end() && it->first < end; ++it) {
        const std::int64_t first = std::max(offset, it->first);
        const std::int64_t last = std::min(end, end_of(*it));
        std::copy(it->second.begin() + (first - it->first), it->second.begin() + (last - it->first),
                  scratch.begin() + (first - offset));
    }
    return scratch;
}

}  // namespace velkor
