#include "platform/memory_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file.h"

namespace velkor {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string text_of(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

void write(MemoryFile& file, std::int64_t offset, const std::string& text) {
    const Bytes bytes = bytes_of(text);
    ASSERT_EQ(file.write_at(offset, bytes), bytes.size());
}

// The bytes the file started with stay readable however later writes and
// length changes overlap: each range keeps what it held before its first
// change only.
TEST(MemoryFileTest, TellsTheBytesItStartedWithAfterOverlappingChanges) {
    MemoryFile file(bytes_of("0123456789"));
    write(file, 2, "ab");
    write(file, 3, "XYZ");  // over the end of the first change and past it
    write(file, 0, "!");
    file.set_length(4);      // the tail cut off
    write(file, 6, "tail");  // grown again past the old end, a gap of zeros
    EXPECT_EQ(text_of(file.bytes()), std::string("!1aX\0\0tail", 10));

    Bytes scratch;
    struct Case {
        std::int64_t offset, size;
        std::string original;
    };
    for (const Case& c : {Case{0, 10, "0123456789"}, Case{0, 20, "0123456789"}, Case{3, 3, "345"},
                          Case{5, 5, "56789"}, Case{9, 4, "9"}, Case{10, 4, ""}, Case{-1, 4, ""}}) {
        EXPECT_EQ(text_of(file.original(c.offset, c.size, scratch)), c.original)
            << c.offset << "+" << c.size;
    }
}

TEST(MemoryFileTest, AnUnchangedRangeIsAViewOfTheBytesNotACopy) {
    MemoryFile file(bytes_of("0123456789"));
    write(file, 2, "ab");
    Bytes scratch;
    const auto view = file.original(5, 3, scratch);
    EXPECT_EQ(view.data(), file.bytes().data() + 5);
    EXPECT_EQ(text_of(file.original(1, 3, scratch)), "123");
}

// A File made in memory reads and writes as one on a disk does, and counts
// as written until it is flushed.
TEST(MemoryFileTest, AFileInMemoryBehavesAsAFile) {
    File file;
    file.create_in_memory(bytes_of("abcdef"));
    EXPECT_TRUE(file.is_open());
    EXPECT_TRUE(file.is_regular());
    EXPECT_FALSE(file.unsynced());
    Bytes out(4);
    EXPECT_EQ(file.read_at(4, out), 2u);
    EXPECT_EQ(file.write_at(8, bytes_of("gh")), 2u);
    EXPECT_TRUE(file.unsynced());
    EXPECT_EQ(file.length(), 10);
    EXPECT_TRUE(file.sync());
    EXPECT_FALSE(file.unsynced());
    EXPECT_TRUE(file.set_length(3));
    EXPECT_EQ(text_of(file.memory()->bytes()), "abc");
    EXPECT_EQ(file.write_at(-1, bytes_of("x")), 0u);
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.is_open());
}

}  // namespace
}  // namespace velkor
