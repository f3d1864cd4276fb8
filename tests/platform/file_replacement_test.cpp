#include "platform/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_faults.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kNobody = 65534;  // a user and group that own nothing of this process

class FileReplacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velkor-replace-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern) + "/";
        fs::create_directory(dir_ + "books");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write_file(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ + name, std::ios::binary) << bytes;
    }
    std::string text_of(const std::string& name) {
        std::ifstream in(dir_ + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    struct stat status_of(const std::string& name) {
        struct stat st {};
        EXPECT_EQ(::lstat((dir_ + name).c_str(), &st), 0) << name;
        return st;
    }
    // Replaces the file at `path`, as the holder of its lock, with "new";
    // answers whether it was.
    static bool replace(const std::string& path, FileReplacement& replacement) {
        if (replacement.begin(path, FileReplacement::TargetLock::AlreadyHeld) !=
            FileReplacement::Start::Ready)
            return false;
        const std::string text = "new";
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        return replacement.file().write_at(0, bytes) == bytes.size() && replacement.commit();
    }
    // The new versions left behind anywhere in the scratch directory.
    std::vector<std::string> leftovers() {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            if (entry.path().extension() == ".new") found.push_back(entry.path().string());
        return found;
    }
    std::string dir_;
};

// The new version takes the old one's permissions, owner and group; a file
// that was not there before is private to its owner.
// Committing flushes the new version, renames it and flushes the directory;
// a new version flushed since its last write is not flushed again.
TEST_F(FileReplacementTest, ANewVersionAlreadyFlushedIsNotFlushedAgain) {
    for (const bool flushed_first : {false, true}) {
        SCOPED_TRACE(flushed_first);
        write_file("VELKOR.REG", "old");
        FileReplacement replacement;
        ASSERT_EQ(replacement.begin(dir_ + "VELKOR.REG", FileReplacement::TargetLock::AlreadyHeld),
                  FileReplacement::Start::Ready);
        const std::vector<std::uint8_t> bytes{'n', 'e', 'w'};
        ASSERT_EQ(replacement.file().write_at(0, bytes), bytes.size());
        if (flushed_first) {
            ASSERT_TRUE(replacement.file().sync());
        }
        disarm_file_faults();  // counting from here
        ASSERT_TRUE(replacement.commit());
        EXPECT_EQ(file_changes_counted(), flushed_first ? 2 : 3);
        EXPECT_EQ(text_of("VELKOR.REG"), "new");
    }
}

TEST_F(FileReplacementTest, TheNewVersionKeepsTheOldOnesOwnerGroupAndMode) {
    struct Case {
        const char* what;
        bool exists;
        unsigned mode;
        bool given_away;  // owned by nobody:nogroup, which needs root to set
        unsigned expected_mode;
    };
    const Case cases[] = {
        {"a private register stays private", true, 0600, false, 0600},
        {"a register its group may read stays so", true, 0640, false, 0640},
        {"a register shared with its group stays shared", true, 0660, false, 0660},
        {"a register anyone may read stays so", true, 0644, false, 0644},
        {"a register of nobody:nogroup stays theirs", true, 0660, true, 0660},
        {"a new file is its owner's alone", false, 0, false, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.given_away && ::geteuid() != 0) continue;  // only root may give a file away
        fs::remove(dir_ + "VELKOR.REG");
        if (c.exists) {
            write_file("VELKOR.REG", "old");
            ASSERT_EQ(::chmod((dir_ + "VELKOR.REG").c_str(), c.mode), 0);
            if (c.given_away) {
                ASSERT_EQ(::chown((dir_ + "VELKOR.REG").c_str(), kNobody, kNobody), 0);
            }
        }
        const struct stat before = c.exists ? status_of("VELKOR.REG") : status_of("");
        FileReplacement replacement;
        ASSERT_TRUE(replace(dir_ + "VELKOR.REG", replacement));
        EXPECT_TRUE(replacement.keeps_owner());
        const struct stat after = status_of("VELKOR.REG");
        EXPECT_EQ(after.st_mode & 07777, c.expected_mode);
        if (c.exists) {
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
        }
        EXPECT_EQ(text_of("VELKOR.REG"), "new");
    }
}

// A process that may not give the file to its owner says so before the
// replacement, and the new version keeps at least the permissions.
TEST_F(FileReplacementTest, AnOwnerThatCannotBeKeptIsToldBeforeReplacing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a file of another user";
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    write_file("VELKOR.REG", "old");
    ASSERT_EQ(::chmod((dir_ + "VELKOR.REG").c_str(), 0666), 0);
    ASSERT_EQ(::chown((dir_ + "VELKOR.REG").c_str(), kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A user of no group of the file's, who may still write it.
        if (::setgid(12345) != 0 || ::setuid(12345) != 0) _exit(100);
        FileReplacement replacement;
        if (replacement.begin(dir_ + "VELKOR.REG") != FileReplacement::Start::Ready) _exit(101);
        if (replacement.keeps_owner()) _exit(102);
        const std::string told = replacement.owner_change_text("VELKOR.REG");
        if (told.find("VELKOR.REG belongs to ") != 0 ||
            told.find("; its new version can only belong to 12345:12345.") == std::string::npos)
            _exit(103);
        _exit(replacement.commit() ? 0 : 104);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const struct stat after = status_of("VELKOR.REG");
    EXPECT_EQ(after.st_uid, 12345u);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
}

// A register reached through symbolic links is replaced where it lies, in
// its own directory; the links stay links and lead to the new version. (A
// file destroyed for a new one has its link replaced instead: see the
// file-location tests.)
TEST_F(FileReplacementTest, ALinkedFileIsReplacedBehindItsLinks) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link, target
        const char* real;                                        // the file that holds the data
        bool exists;
    };
    const Case cases[] = {
        {"a link beside its target", {{"VELKOR.REG", "data.reg"}}, "data.reg", true},
        {"a relative link into another directory",
         {{"VELKOR.REG", "books/VELKOR.REG"}},
         "books/VELKOR.REG",
         true},
        {"an absolute link", {{"VELKOR.REG", "@books/year.reg"}}, "books/year.reg", true},
        {"a link to a link",
         {{"VELKOR.REG", "books/link.reg"}, {"books/link.reg", "real.reg"}},
         "books/real.reg",
         true},
        {"a link to a file not there yet",
         {{"VELKOR.REG", "books/later.reg"}},
         "books/later.reg",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ + "books");
        fs::create_directory(dir_ + "books");
        fs::remove(dir_ + "VELKOR.REG");
        fs::remove(dir_ + "data.reg");
        if (c.exists) write_file(c.real, "old");
        if (c.exists) ::chmod((dir_ + c.real).c_str(), 0640);
        for (const auto& [link, target] : c.links) {
            const std::string to = target[0] == '@' ? dir_ + target.substr(1) : target;
            fs::create_symlink(to, dir_ + link);
        }
        FileReplacement replacement;
        ASSERT_TRUE(replace(dir_ + "VELKOR.REG", replacement));
        for (const auto& [link, target] : c.links)
            EXPECT_TRUE(fs::is_symlink(dir_ + link)) << link;
        EXPECT_EQ(text_of(c.real), "new");
        EXPECT_EQ(text_of("VELKOR.REG"), "new");
        EXPECT_EQ(status_of(c.real).st_mode & 0777, c.exists ? 0640u : 0600u);
        EXPECT_TRUE(leftovers().empty());
    }
}

}  // namespace
}  // namespace velkor
