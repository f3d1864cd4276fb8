/*
 * Checks the file layer against a real scratch directory: what a probe says about a location and a
 * file, how files are created, sized and locked, and how typed text becomes a location. Locations
 * end in a slash or are empty, so a full path is simply location plus name. Failures are expected
 * as return values, even where the system would by default end the process with a signal.
 */
#include "platform/file_probe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/file.h"
#include "platform/file_lock.h"
#include "ui/location_text.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

// Each test gets its own directory; dir_ keeps the trailing slash because names are appended to it
// directly.
class FileProbeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-probe-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern) + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write_file(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ + name, std::ios::binary) << bytes;
    }
    std::string dir_;
};

TEST_F(FileProbeTest, AnswersForLocationExistenceAndWritePermission) {
    write_file("open.reg", "x");
    write_file("locked.reg", "x");
    chmod((dir_ + "locked.reg").c_str(), 0444);
    struct Case {
        std::string location;
        const char* name;
        bool valid, exists, writable;
    };
    // A file that does not exist counts as not writable, even where its directory would allow
    // creating it.
    const Case cases[] = {
        {dir_, "open.reg", true, true, true},
        {dir_, "locked.reg", true, true, false},  // read-only even for root
        {dir_, "missing.reg", true, false, false},
        {dir_ + "nowhere/", "open.reg", false, false, false},
        {dir_ + "open.reg/", "x", false, false, false},  // a file is no directory
    };
    for (const Case& c : cases) {
        const FileProbe probe = probe_file(c.location, c.name);
        EXPECT_EQ(probe.location_valid, c.valid) << c.location << c.name;
        EXPECT_EQ(probe.exists, c.exists) << c.location << c.name;
        EXPECT_EQ(probe.writable, c.writable) << c.location << c.name;
    }
    EXPECT_TRUE(location_is_valid(""));  // the current directory
}

std::int64_t fixed_free_space(const std::string&) { return 1400; }

TEST_F(FileProbeTest, FreeSpaceIsMeasuredOrReplaced) {
    EXPECT_GE(free_space(dir_), 0);
    EXPECT_EQ(free_space(dir_ + "nowhere/"), -1);
    // The replaced probe is global, so the old one is kept and put back for the tests that follow.
    FreeSpaceProbe old = set_free_space_probe(fixed_free_space);
    EXPECT_EQ(free_space(dir_), 1400);
    set_free_space_probe(old);
}

TEST_F(FileProbeTest, CreatedFileIsPrivateAndSized) {
    File file;
    ASSERT_TRUE(file.create(dir_ + "NEW.REG"));
    ASSERT_TRUE(file.set_length(5000));
    file.close();
    struct stat info {};
    ASSERT_EQ(stat((dir_ + "NEW.REG").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 5000);
}

TEST_F(FileProbeTest, DestroyingTruncatesInPlaceAndNeverFollowsALink) {
    write_file("OLD.REG", std::string(9000, 'a'));
    File file;
    // Creating over an existing file succeeds and empties it: 9000 bytes become 0.
    ASSERT_TRUE(file.create(dir_ + "OLD.REG"));
    file.close();
    EXPECT_EQ(fs::file_size(dir_ + "OLD.REG"), 0u);

    write_file("target", "keep me");
    fs::create_symlink(dir_ + "target", dir_ + "LINK.REG");
    // Following the link would have emptied the target, so its 7 bytes must still be there.
    EXPECT_FALSE(file.create(dir_ + "LINK.REG"));
    EXPECT_EQ(fs::file_size(dir_ + "target"), 7u);
}

TEST_F(FileProbeTest, SecondWriterFindsTheFileLocked) {
    write_file("VELKOR.REG", "x");
    const std::string path = dir_ + "VELKOR.REG";
    // The file is opened twice within one process. A lock owned by the process would be granted to
    // both descriptors, so this passes only if it belongs to each open.
    const int first = open(path.c_str(), O_RDWR);
    const int second = open(path.c_str(), O_RDWR);
    EXPECT_EQ(lock_for_writing(first), LockResult::Held);
    EXPECT_EQ(lock_for_writing(second), LockResult::InUse);
    // Closing the descriptor is what releases the lock; there is no separate unlock step.
    close(first);
    EXPECT_EQ(lock_for_writing(second), LockResult::Held);
    close(second);
}

// Past the file-size limit (a child process with a lowered RLIMIT_FSIZE) a
// write or a new length fails and says so; the process goes on.
TEST_F(FileProbeTest, WritesPastTheFileSizeLimitFailWithoutEndingTheProcess) {
    const std::string path = dir_ + "VELKOR.REG";
    // The lowered limit cannot be raised again without privileges, so it is confined to a child.
    // The child reports through its exit status, as gtest failures recorded there would not reach
    // the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // This comes before any write past the limit, because the default action of SIGXFSZ ends
        // the process.
        let_oversized_writes_fail();
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
        File file;
        if (!file.create(path)) _exit(101);
        const std::vector<std::uint8_t> bytes(100, 'x');
        // Each check has its own bit, so status 10 means that the second and fourth failed. The
        // sum is at most 31 and cannot be mistaken for 100 or 101, the setup failures.
        int faults = 0;
        if (file.write_at(0, bytes) != 100) faults |= 1;
        // Only 4096 - 4090 = 6 bytes fit below the limit, and the short count reports that.
        if (file.write_at(4090, bytes) != 6) faults |= 2;  // stops at the limit
        if (file.write_at(5000, bytes) != 0) faults |= 4;
        if (file.set_length(8192)) faults |= 8;
        // The refused length must leave the file as the partial write left it, at 4096 bytes.
        if (file.length() != 4096) faults |= 16;
        _exit(faults);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(LocationText, TypedLocationsBecomeDirectoryPaths) {
    struct Case {
        const char* typed;
        const char* location;
    };
    // Blanks around the text go, the file name is dropped in either case, and a slash is added if
    // missing. The name counts only as the whole last part, so "VELKOR.REGS" is taken for a
    // directory. Empty text stays empty, as a slash would turn the current directory into the
    // root.
    const Case cases[] = {
        {"data", "data/"},
        {"  /srv/books  ", "/srv/books/"},
        {"data/", "data/"},
        {"", ""},
        {" ", ""},
        {"a", "a/"},
        {"data/VELKOR.REG", "data/"},
        {"data/velkor.reg", "data/"},
        {"VELKOR.REG", ""},
        {"data/VELKOR.REGS", "data/VELKOR.REGS/"},
        {"/", "/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(location_from_text(c.typed, "VELKOR.REG"), c.location) << c.typed;
    }
}

}  // namespace
}  // namespace velkor
