#include "platform/rollback_journal.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_faults.h"
#include "platform/memory_file.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const FileIdentity kOwnerOnly{static_cast<unsigned>(getuid()), static_cast<unsigned>(getgid()),
                              0600};

class RollbackJournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "velkor-journal-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        disarm_file_faults();
        fs::remove_all(dir_);
    }

    std::string path(const char* name) const { return (dir_ / name).string(); }

    static Bytes bytes_of(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put_bytes(const std::string& file, const Bytes& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // A 100-byte file of 0..99 whose change overwrites two regions and
    // adds 20 bytes at its end.
    static RollbackJournal two_regions() {
        RollbackJournal journal;
        journal.length = 100;
        journal.regions.push_back({10, {10, 11, 12, 13}});
        journal.regions.push_back({90, {90, 91, 92, 93, 94, 95, 96, 97, 98, 99}});
        return journal;
    }
    static Bytes original() {
        Bytes bytes(100);
        for (int i = 0; i < 100; ++i)
            bytes[i] = static_cast<std::uint8_t>(i);
        return bytes;
    }
    static Bytes changed() {
        Bytes bytes = original();
        std::fill(bytes.begin() + 10, bytes.begin() + 14, 0xEE);
        std::fill(bytes.begin() + 90, bytes.end(), 0xEE);
        bytes.resize(120, 0xEE);
        return bytes;
    }

    fs::path dir_;
};

TEST_F(RollbackJournalTest, PlayedBackItPutsTheFileAsItWasOnDiskAndInMemory) {
    // The journal may be read by whoever may use the file it belongs to.
    FileIdentity shared = kOwnerOnly;
    shared.permissions = 0640;
    ASSERT_TRUE(write_journal(path("j"), two_regions(), shared));
    struct stat st {};
    ASSERT_EQ(::stat(path("j").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    RollbackJournal read;
    ASSERT_EQ(read_journal(path("j"), 120, read), JournalFound::Complete);
    ASSERT_EQ(read.regions.size(), 2u);

    put_bytes(path("f"), changed());
    File file;
    ASSERT_TRUE(file.open(path("f"), File::Mode::ReadWrite));
    EXPECT_TRUE(play_back(read, file));
    EXPECT_EQ(bytes_of(path("f")), original());
    // Played back again (a stop during the first playback), nothing changes.
    EXPECT_TRUE(play_back(read, file));
    EXPECT_EQ(bytes_of(path("f")), original());

    MemoryFile copy(changed());
    EXPECT_TRUE(play_back(read, copy));
    EXPECT_EQ(Bytes(copy.bytes().begin(), copy.bytes().end()), original());
    Bytes scratch;
    const auto started = copy.original(0, copy.length(), scratch);
    EXPECT_EQ(Bytes(started.begin(), started.end()), original());
}

// A journal left by any version is read by any other: the layout and its
// checksum (the standard CRC-32 of the bytes before it) are fixed.
TEST_F(RollbackJournalTest, ItsBytesAreTheFixedLayoutWithTheStandardChecksum) {
    ASSERT_TRUE(write_journal(path("j"), two_regions(), kOwnerOnly));
    Bytes expected = {'V', 'K', 'U', 'N', 'D', 'O', '0', '1', 100, 0, 0, 0, 0,  0, 0, 0,
                      2,   0,   0,   0,   10,  0,   0,   0,   0,   0, 0, 0, 4,  0, 0, 0,
                      10,  11,  12,  13,  90,  0,   0,   0,   0,   0, 0, 0, 10, 0, 0, 0};
    for (std::uint8_t b = 90; b < 100; ++b)
        expected.push_back(b);
    for (std::uint8_t b : {0x72, 0x9d, 0x18, 0xf9})
        expected.push_back(b);
    EXPECT_EQ(bytes_of(path("j")), expected);
}

// Whatever cuts a journal short or spoils it makes it incomplete: only a
// whole journal is ever played back.
TEST_F(RollbackJournalTest, AJournalCutShortOrSpoiltIsIncomplete) {
    RollbackJournal read;
    EXPECT_EQ(read_journal(path("none"), 100, read), JournalFound::None);
    ASSERT_TRUE(write_journal(path("j"), two_regions(), kOwnerOnly));
    const Bytes whole = bytes_of(path("j"));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE("cut at " + std::to_string(size));
        put_bytes(path("cut"), Bytes(whole.begin(), whole.begin() + static_cast<long>(size)));
        EXPECT_EQ(read_journal(path("cut"), 100, read), JournalFound::Incomplete);
    }
    for (std::size_t at : {std::size_t{0}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE("byte " + std::to_string(at) + " spoilt");
        Bytes spoilt = whole;
        spoilt[at] ^= 0x40;
        put_bytes(path("spoilt"), spoilt);
        EXPECT_EQ(read_journal(path("spoilt"), 100, read), JournalFound::Incomplete);
    }
    Bytes longer = whole;
    longer.push_back(0);
    put_bytes(path("longer"), longer);
    EXPECT_EQ(read_journal(path("longer"), 100, read), JournalFound::Incomplete);
    // For a file shorter than the old length it gives, or too short for a
    // journal of this size: not one of the file's changes.
    EXPECT_EQ(read_journal(path("j"), 99, read), JournalFound::Incomplete);
    EXPECT_EQ(read_journal(path("j"), 2, read), JournalFound::Incomplete);
    EXPECT_EQ(read_journal(path("j"), 100, read), JournalFound::Complete);
}

TEST_F(RollbackJournalTest, AJournalThatCannotBeWrittenWholeLeavesNothing) {
    arm_file_fault(0);
    ASSERT_TRUE(write_journal(path("j"), two_regions(), kOwnerOnly));
    const long changes = file_changes_counted();
    ASSERT_GE(changes, 3);  // written, flushed, its directory flushed
    for (long at = 1; at <= changes; ++at) {
        SCOPED_TRACE("change " + std::to_string(at));
        fs::remove(path("j"));
        arm_file_fault(at);
        EXPECT_FALSE(write_journal(path("j"), two_regions(), kOwnerOnly));
        EXPECT_FALSE(fs::exists(path("j")));
    }
}

}  // namespace
}  // namespace velkor
