/*
 * Keeps held-back file writes as a map of separate byte ranges. Adding merges whatever the new
 * bytes meet, and overlay and covers rely on that separation. Taking the ranges empties the
 * object.
 */
#include "register/pending_writes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velkor {

namespace {

std::int64_t end_of(const std::pair<const std::int64_t, std::vector<std::uint8_t>>& range) {
    return range.first + static_cast<std::int64_t>(range.second.size());
}

}  // namespace

void PendingWrites::add(std::int64_t offset, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    std::int64_t first = offset;
    std::int64_t last = offset + static_cast<std::int64_t>(bytes.size());
    // Every range that overlaps or touches the new bytes joins them.
    auto from = ranges_.upper_bound(offset);
    // Only the nearest earlier range can reach the offset, since ranges never meet each other.
    if (from != ranges_.begin() && end_of(*std::prev(from)) >= offset) --from;
    auto to = from;
    while (to != ranges_.end() && to->first <= last) {
        first = std::min(first, to->first);
        last = std::max(last, end_of(*to));
        ++to;
    }
    // With 0–10 and 20–30 held, ten bytes at 10 give one range 0–30. Each joined range meets the
    // new bytes, so no gap is left unfilled.
    std::vector<std::uint8_t> merged(static_cast<std::size_t>(last - first));
    for (auto it = from; it != to; ++it)
        std::copy(it->second.begin(), it->second.end(), merged.begin() + (it->first - first));
    // Copied last, so the new bytes win over older ones.
    std::copy(bytes.begin(), bytes.end(), merged.begin() + (offset - first));
    // Erasing comes first: emplace would insert nothing if a range with the same start were still
    // there.
    ranges_.erase(from, to);
    ranges_.emplace(first, std::move(merged));
}

void PendingWrites::overlay(std::int64_t offset, std::span<std::uint8_t> buffer) const {
    const std::int64_t end = offset + static_cast<std::int64_t>(buffer.size());
    auto it = ranges_.upper_bound(offset);
    if (it != ranges_.begin()) --it;
    for (; it != ranges_.end() && it->first < end; ++it) {
        const std::int64_t first = std::max(offset, it->first);
        const std::int64_t last = std::min(end, end_of(*it));
        // The range before the offset may end short of the buffer.
        if (first >= last) continue;
        std::copy(it->second.begin() + (first - it->first), it->second.begin() + (last - it->first),
                  buffer.begin() + (first - offset));
    }
}

// One range must cover the whole span, because adjoining ranges are always merged. An empty span
// counts as covered.
bool PendingWrites::covers(std::int64_t first, std::int64_t last) const {
    if (first >= last) return true;
    auto it = ranges_.upper_bound(first);
    if (it == ranges_.begin()) return false;
    return end_of(*std::prev(it)) >= last;
}

std::map<std::int64_t, std::vector<std::uint8_t>> PendingWrites::take() {
    return std::exchange(ranges_, {});
}

}  // namespace velkor
