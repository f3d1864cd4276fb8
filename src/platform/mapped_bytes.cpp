#include "platform/mapped_bytes.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace velkor {

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// A run this long is worth a huge page; a shorter one would waste most of it.
constexpr std::size_t kHugeFrom = std::size_t{1} << 20;
// Room to grow in place: a file in memory gains a record at a time.
constexpr std::size_t kSlack = 64 * 1024;

std::size_t round_up(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }

}  // namespace

MappedBytes::MappedBytes(std::size_t size) {
    if (map(size)) size_ = size;
}

MappedBytes::~MappedBytes() { unmap(); }

MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    if (this != &other) {
        unmap();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

// Maps room for `size` bytes and more, zero as the system gives them, and
// makes the pages of the first `size` at once.
bool MappedBytes::map(std::size_t size) {
    const bool huge = size >= kHugeFrom;
    const std::size_t capacity = round_up(size + kSlack, huge ? kHugePage : kPage);
    // A huge page needs an address aligned to its size: mapped with room to
    // spare, the ends that are not aligned are given back.
    const std::size_t mapped = huge ? capacity + kHugePage : capacity;
    void* start =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return false;
    auto* bytes = static_cast<std::uint8_t*>(start);
    if (huge) {
        const auto address = reinterpret_cast<std::uintptr_t>(bytes);
        auto* aligned = reinterpret_cast<std::uint8_t*>(round_up(address, kHugePage));
        if (aligned > bytes) ::munmap(bytes, static_cast<std::size_t>(aligned - bytes));
        const std::size_t tail = mapped - static_cast<std::size_t>(aligned - bytes) - capacity;
        if (tail > 0) ::munmap(aligned + capacity, tail);
        bytes = aligned;
        ::madvise(bytes, capacity, MADV_HUGEPAGE);  // only advice: small pages otherwise
    }
    // Made now in one step rather than page by page; a system without the
    // advice makes them as they are first touched.
#ifdef MADV_POPULATE_WRITE
    if (size > 0) ::madvise(bytes, size, MADV_POPULATE_WRITE);
#endif
    data_ = bytes;
    capacity_ = capacity;
    return true;
}

void MappedBytes::unmap() {
    if (data_) ::munmap(data_, capacity_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

bool MappedBytes::resize(std::size_t size) {
    if (size > capacity_) {
        MappedBytes larger(size);
        if (larger.size() != size) return false;
        std::copy_n(data_, size_, larger.data_);
        *this = std::move(larger);
        return true;
    }
    // Bytes cut off and then reached again must read as zero.
    if (size > size_) std::memset(data_ + size_, 0, size - size_);
    size_ = size;
    return true;
}

}  // namespace velkor
