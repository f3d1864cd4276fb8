#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velkor {

// A run of bytes in memory mapped for it alone, for a whole file held in
// memory: its pages are made when it is, instead of one fault at a time as
// the file is read into it, and the bytes are never zeroed twice.
class MappedBytes {
  public:
    MappedBytes() = default;
    // `size` bytes, all zero; empty when the memory could not be mapped.
    explicit MappedBytes(std::size_t size);
    ~MappedBytes();
    MappedBytes(MappedBytes&& other) noexcept;
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::span<std::uint8_t> span() { return {data_, size_}; }
    std::span<const std::uint8_t> span() const { return {data_, size_}; }

    // Bytes added at the end are zero. False, the bytes as they were, when
    // the memory for more could not be mapped.
    bool resize(std::size_t size);

  private:
    bool map(std::size_t capacity);
    void unmap();

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace velkor
