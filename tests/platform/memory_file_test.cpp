#include "platform/memory_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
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

// Far past the room it was made with, the file moves to more memory with
// its bytes, and the gap reads as zeros.
TEST(MemoryFileTest, GrowsFarPastItsEndKeepingItsBytes) {
    MemoryFile file(bytes_of("abc"));
    constexpr std::int64_t kFar = 3 << 20;
    write(file, kFar, "z");
    ASSERT_EQ(file.length(), kFar + 1);
    EXPECT_EQ(text_of(file.bytes().first(3)), "abc");
    EXPECT_EQ(std::count(file.bytes().begin() + 3, file.bytes().end() - 1, 0), kFar - 3);
    EXPECT_EQ(file.bytes().back(), 'z');
    Bytes scratch;
    EXPECT_EQ(text_of(file.original(0, kFar, scratch)), "abc");
}

// A range no write changed, also one rewritten with the bytes it held, is
// told from the bytes as they are, not copied.
TEST(MemoryFileTest, AnUnchangedRangeIsAViewOfTheBytesNotACopy) {
    MemoryFile file(bytes_of("0123456789"));
    write(file, 0, "0a2b456");  // changes bytes 1 and 3 only
    write(file, 6, "6789");     // changes nothing
    EXPECT_EQ(text_of(file.bytes()), "0a2b456789");
    Bytes scratch;
    for (const std::int64_t offset : {0, 4}) {
        const auto view = file.original(offset, offset == 0 ? 1 : 6, scratch);
        EXPECT_EQ(view.data(), file.bytes().data() + offset) << offset;
    }
    EXPECT_EQ(text_of(file.original(0, 10, scratch)), "0123456789");
}

// A File read into memory reads and writes as one on a disk does, and counts
// as written until it is flushed; it cannot be read from a shorter source.
TEST(MemoryFileTest, AFileReadIntoMemoryBehavesAsAFile) {
    char name[] = "/tmp/velkor-memory-file-XXXXXX";
    const int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abcdefgh", 8), 8);
    ::close(fd);
    File source;
    ASSERT_TRUE(source.open(name, File::Mode::ReadOnly));
    ::unlink(name);

    File file;
    EXPECT_FALSE(file.read_into_memory(source, 9));
    EXPECT_FALSE(file.is_open());
    ASSERT_TRUE(file.read_into_memory(source, 6));
    EXPECT_TRUE(file.is_regular());
    EXPECT_FALSE(file.unsynced());
    Bytes out(4);
    EXPECT_EQ(file.read_at(4, out), 2u);
    EXPECT_EQ(text_of(std::span(out).first(2)), "ef");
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
