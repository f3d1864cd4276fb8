#include "register/register_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/file_faults.h"
#include "register/ledger.h"
#include "support/files_fixture.h"

namespace velkor {
namespace {

using ::testing::ElementsAre;

class RegisterIoTest : public FilesTest {
  protected:
    void open_file(const std::string& path) {
        // A failed ASSERT leaves just this helper, so the calling test would carry on.
        ASSERT_TRUE(register_file().open(path, File::Mode::ReadWrite));
    }
    std::array<std::uint8_t, 4> bytes_{'a', 'b', 'c', 'd'};
};

constexpr const char* kWritingError =
    "Error during writing to VELKOR.REG file. Please exit, make copy of file, and retry "
    "operation.";

TEST_F(RegisterIoTest, SecondFailedPositioningTurnsTheRegisterReadOnly) {
    write_text_file("VELKOR.REG", "0123456789");
    open_file("VELKOR.REG");

    EXPECT_FALSE(write_at(-70, bytes_));
    EXPECT_THAT(report_texts(), ElementsAre("LSEEK on write failed. Sought=-70  found=-1"));
    EXPECT_FALSE(ledger().read_only);
    EXPECT_EQ(reports()[0].first, ReportKind::InternalError);

    reports().clear();
    // The second failure adds the general writing error to the positioning report and sets
    // read_only.
    EXPECT_FALSE(write_at(-70, bytes_));
    EXPECT_THAT(report_texts(),
                ElementsAre("LSEEK on write failed. Sought=-70  found=-1", kWritingError));
    EXPECT_EQ(reports()[1].first, ReportKind::Error);
    EXPECT_TRUE(ledger().read_only);

    reports().clear();
    // This offset is valid, yet the write is refused without a report because the register is now
    // read-only.
    EXPECT_FALSE(write_at(0, bytes_));
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(text_file("VELKOR.REG"), "0123456789");
}

TEST_F(RegisterIoTest, ShortWritesAndFailedFlushesCountAsWriteFailures) {
    open_file("/dev/full");  // every write fails, as on a full disk
    EXPECT_FALSE(write_at(0, bytes_));
    EXPECT_THAT(report_texts(),
                ElementsAre("Incomplete write: num requested=4 num written=0 offset=0"));
    EXPECT_EQ(register_file_state().write_failures, 1);

    // The flush adds to the same counter as writes, so together with the short write it reaches
    // the limit of two.
    EXPECT_FALSE(flush_register_file());
    EXPECT_EQ(register_file_state().write_failures, 2);
    EXPECT_TRUE(ledger().read_only);
    EXPECT_EQ(report_texts().back(), kWritingError);
}

TEST_F(RegisterIoTest, GoodTransfersAreExact) {
    write_text_file("VELKOR.REG", "0123456789");
    open_file("VELKOR.REG");
    EXPECT_TRUE(write_at(3, bytes_));
    std::array<std::uint8_t, 6> got{};
    EXPECT_TRUE(read_at(2, got));
    // Bytes 3 to 6 were replaced, and the read from 2 to 7 also takes in one untouched neighbour
    // on either side.
    EXPECT_EQ(std::string(got.begin(), got.end()), "2abcd7");
    EXPECT_TRUE(flush_register_file());
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(text_file("VELKOR.REG"), "012abcd789");
}

// A flush reaches the disk only when something was written since the file
// was opened or last flushed: here every flush that reaches it fails.
TEST_F(RegisterIoTest, OnlyAFileWrittenSinceItsLastFlushIsFlushed) {
    write_text_file("VELKOR.REG", "0123456789");
    open_file("VELKOR.REG");
    arm_file_fault(1, FaultAction::FailOnwards);
    EXPECT_TRUE(flush_register_file());
    disarm_file_faults();
    EXPECT_TRUE(write_at(3, bytes_));
    arm_file_fault(1, FaultAction::FailOnwards);
    EXPECT_FALSE(flush_register_file());  // failed: still to be flushed
    disarm_file_faults();
    EXPECT_TRUE(flush_register_file());
    arm_file_fault(1, FaultAction::FailOnwards);
    EXPECT_TRUE(flush_register_file());
    disarm_file_faults();
    EXPECT_EQ(register_file_state().write_failures, 1);
}

TEST_F(RegisterIoTest, FailedReadLeavesNothingToWriteBack) {
    write_text_file("VELKOR.REG", "0123456789");
    open_file("VELKOR.REG");
    std::array<std::uint8_t, 6> got;
    got.fill('x');
    // Only three bytes remain from offset 7 in a file of ten. The whole buffer is zeroed,
    // including the part that was read.
    EXPECT_FALSE(read_at(7, got));
    EXPECT_THAT(report_texts(),
                ElementsAre("Incomplete read: num requested=6 num read=3 offset=7"));
    EXPECT_EQ(got, (std::array<std::uint8_t, 6>{}));  // no stale bytes pass as data

    EXPECT_FALSE(read_at(-5, got));
    EXPECT_EQ(report_texts().back(), "LSEEK on read failed. Sought=-5  found=-1");

    // What came from the failed read may not reach the file ...
    EXPECT_FALSE(write_at(7, got));
    EXPECT_EQ(text_file("VELKOR.REG"), "0123456789");
    EXPECT_EQ(register_file_state().write_failures, 0);
    // ... until the place has been read whole again.
    std::array<std::uint8_t, 3> tail{};
    // A full read of the last three bytes lifts the ban, and the write after it succeeds.
    EXPECT_TRUE(read_at(7, tail));
    EXPECT_TRUE(write_at(7, tail));
}

// Reads served from blocks answer as direct reads do: the bytes written
// meanwhile, and a read past the end fails with its report.
TEST_F(RegisterIoTest, BlockReadsSeeWritesAndTheFilesEnd) {
    std::string text(300000, '.');  // longer than one block
    // The eight letters lie half before and half after byte 262144.
    text.replace(262140, 8, "ABCDEFGH");
    write_text_file("VELKOR.REG", text);
    open_file("VELKOR.REG");
    std::array<std::uint8_t, 8> got{};
    {
        // Block reading lasts as long as this object, so the braces decide when it ends.
        const BlockReads blocks;
        ASSERT_TRUE(read_at(262140, got));  // across two blocks
        EXPECT_EQ(std::string(got.begin(), got.end()), "ABCDEFGH");
        // Replaces CDEF, two bytes on either side of the boundary; a block kept from the earlier
        // read must show it.
        ASSERT_TRUE(write_at(262142, bytes_));
        ASSERT_TRUE(read_at(262140, got));
        EXPECT_EQ(std::string(got.begin(), got.end()), "ABabcdGH");
        // The read would end at 300004, four bytes past the end of the file.
        EXPECT_FALSE(read_at(299996, got));
        EXPECT_THAT(report_texts(),
                    ElementsAre("Incomplete read: num requested=8 num read=4 offset=299996"));
    }
    // Once they end, reads go to the file again.
    write_text_file("VELKOR.REG", std::string(300000, '-'));
    ASSERT_TRUE(read_at(262140, got));
    EXPECT_EQ(std::string(got.begin(), got.end()), "--------");
}

}  // namespace
}  // namespace velkor
