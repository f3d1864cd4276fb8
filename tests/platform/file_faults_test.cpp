#include "platform/file_faults.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

class FileFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-faults-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(file_.create(path()));
    }
    void TearDown() override {
        disarm_file_faults();
        file_.close();
        fs::remove_all(dir_);
    }
    std::string path() const { return dir_ + "/f"; }
    bool write_ten(std::int64_t at) const {
        const std::vector<std::uint8_t> bytes(10, 'x');
        return file_.write_at(at, bytes) == bytes.size();
    }

    std::string dir_;
    File file_;
};

// Five changes (writes, a length set, a flush) with the second one armed.
TEST_F(FileFaultsTest, AFailureStopsAtItsChangeOrStaysOnForEveryLaterOne) {
    struct Case {
        FaultAction action;
        std::vector<bool> made;
    };
    for (const Case& c : {Case{FaultAction::Fail, {true, false, true, true, true}},
                          Case{FaultAction::FailOnwards, {true, false, false, false, false}}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        arm_file_fault(2, c.action);
        const std::vector<bool> made = {write_ten(0), write_ten(10), file_.set_length(30),
                                        file_.sync(), write_ten(30)};
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(file_changes_counted(), 5);
        disarm_file_faults();
        EXPECT_TRUE(write_ten(0));
    }
}

// In a child, a first write of ten bytes, then a second change that is torn:
// a write puts five of its bytes and the child is killed; a length set is
// killed before it is made.
TEST_F(FileFaultsTest, ATornChangeEndsTheProcessPartWayThroughAWriteOrBeforeAnyOther) {
    for (const bool second_is_write : {true, false}) {
        SCOPED_TRACE(second_is_write ? "write" : "length set");
        ASSERT_TRUE(file_.set_length(0));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            arm_file_fault(2, FaultAction::Tear);
            write_ten(0);
            if (second_is_write)
                write_ten(10);
            else
                file_.set_length(40);
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        EXPECT_EQ(fs::file_size(path()), second_is_write ? 15u : 10u);
    }
}

}  // namespace
}  // namespace velkor
