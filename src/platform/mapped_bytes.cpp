#include "platform/mapped_bytes.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace velkor {

namespace {

constexpr std::size_t kPage = 4096;
// Room to grow in place: a file in memory gains a record at a time.
constexpr std::size_t kSlack = 64 * 1024;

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

// Maps room for `size` bytes and more, zero as the system gives them, its
// pages made at once in one step rather than one fault at a time.
bool MappedBytes::map(std::size_t size) {
    const std::size_t capacity = (size + kSlack + kPage - 1) / kPage * kPage;
    void* start = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return false;
    data_ = static_cast<std::uint8_t*>(start);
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
