/*
 * Checks how files are found, opened, created and replaced when the user has to answer questions
 * on the way. The tests use real files through relative paths and give the answers as a string of
 * keys, which ScreenAtWaits feeds in while keeping the screen at each wait. first_wait_showing
 * then tells, counting from 0, at which wait a text was on the screen, which fixes the order of
 * the questions. Outcomes are judged by the returned code or file, the location string and what
 * stands on the disk.
 */
#include "ui/file_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/file_lock.h"
#include "support/files_fixture.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

class FileLocationTest : public FilesTest {
  protected:
    testing::ScreenHarness screen_;
};

TEST_F(FileLocationTest, FoundFileIsOpenedAsTheCallerAsks) {
    write_text_file("VELKOR.NAM", "names");
    std::string location;
    FoundFile found = find_file("VELKOR.NAM", location, true, kOfferChoices, "");
    EXPECT_EQ(found.code, kFileFound);
    EXPECT_TRUE(found.file.is_open());
    EXPECT_FALSE(found.read_only);

    // The third argument asks for write access; with false the same file comes back read-only and
    // no question is put.
    found = find_file("VELKOR.NAM", location, false, kOfferChoices, "");
    EXPECT_EQ(found.code, kFileFound);
    EXPECT_TRUE(found.read_only);
}

TEST_F(FileLocationTest, WriteProtectedFileIsOpenedReadOnlyOnlyWhenTheUserAgrees) {
    write_text_file("VELKOR.NAM", "names");
    // Takes the write permission away, so the file can be found and read but not opened as asked.
    chmod("VELKOR.NAM", 0444);
    std::string location;
    {
        // No: asked to make it write-enabled, then the question again; Cancel.
        ScreenAtWaits waits(screen_, "n \x1b");
        const FoundFile found = find_file("VELKOR.NAM", location, true, kOfferChoices, "");
        EXPECT_EQ(found.code, kFileAbandoned);
        EXPECT_FALSE(found.file.is_open());
        EXPECT_EQ(waits.first_wait_showing("Make file write-enabled then"), 1);
        // Three keys for three waits: n at the question, a space at the notice, and Esc at the
        // repeated question.
        EXPECT_EQ(waits.waits(), 3u);
    }
    {
        ScreenAtWaits waits(screen_, "y");
        const FoundFile found = find_file("VELKOR.NAM", location, true, kOfferChoices, "");
        EXPECT_EQ(found.code, kFileFound);
        EXPECT_TRUE(found.read_only);
    }
}

TEST_F(FileLocationTest, MissingFileEndsWithTheChoiceOrTheLocationRestored) {
    struct Case {
        int options;
        std::string answers;
        int code;
    };
    // The options decide which answers are offered, and each answer has its own code. With no
    // options nothing is asked and the search simply gives up, so that case has no answers.
    const Case cases[] = {
        {kOfferChoices | kOfferCreate, "c", kFileCreateChosen},
        {kOfferChoices | kOfferChangeName, "n", kFileNameChosen},
        {kOfferChoices | kOfferCreate, "q", kFileAbandoned},
        {0, "", kFileAbandoned},
    };
    fs::create_directory("data");
    for (const Case& c : cases) {
        std::string location = "data/";
        ScreenAtWaits waits(screen_, c.answers);
        const FoundFile found = find_file("VELKOR.OCC", location, true, c.options, "");
        EXPECT_EQ(found.code, c.code) << c.answers;
        EXPECT_FALSE(found.file.is_open());
        // Whatever the user chose, the caller's location must come back as it was.
        EXPECT_EQ(location, "data/");
        if (!c.answers.empty()) {
            EXPECT_EQ(waits.first_wait_showing("Cannot find: VELKOR.OCC"), 0);
        }
    }
}

TEST_F(FileLocationTest, RetryLooksAgain) {
    std::string location;
    // The r leads to a second search and the same question again, where q gives up; hence two
    // waits.
    ScreenAtWaits waits(screen_, "rq");
    EXPECT_EQ(find_file("VELKOR.OCC", location, true, kOfferChoices, "").code, kFileAbandoned);
    ASSERT_EQ(waits.waits(), 2u);
    EXPECT_EQ(waits.first_wait_showing("Cannot find: VELKOR.OCC"), 0);
}

TEST_F(FileLocationTest, InvalidLocationAsksForAnotherOne) {
    fs::create_directory("lists");
    write_text_file("lists/VELKOR.NAM", "names");
    std::string location = "gone/";
    // The warning, then the typed location with the file name at its end.
    ScreenAtWaits waits(screen_, " lists/VELKOR.NAM\r");
    const FoundFile found = find_file("VELKOR.NAM", location, true, kOfferChoices, "");
    EXPECT_EQ(waits.first_wait_showing("Invalid drive (or path): gone/"), 0);
    EXPECT_EQ(found.code, kFileFound);
    // The file name is cut off the typed path, and what stays is the directory with its slash.
    EXPECT_EQ(location, "lists/");
}

TEST_F(FileLocationTest, DriveSpecificationPromptIsClearedWhenDone) {
    struct Case {
        const char* location;
        std::string answers;
        const char* warning;
    };
    const Case cases[] = {
        // Look elsewhere at a path that is not there, then abandon.
        {"", "l/nowhere\r q", "Invalid drive: /nowhere"},
        // Asked after an invalid location; Esc abandons.
        {"gone/", " \x1b", "Invalid drive (or path): gone/"},
    };
    for (const Case& c : cases) {
        std::string location = c.location;
        ScreenAtWaits waits(screen_, c.answers);
        EXPECT_EQ(find_file("VELKOR.OCC", location, true, kOfferChoices, "").code, kFileAbandoned);
        EXPECT_GE(waits.first_wait_showing(c.warning), 0) << c.answers;
        // The prompt for the location must not be left on the screen after the search is
        // abandoned.
        EXPECT_EQ(screen_.find_row("drive specification"), 0) << c.answers;
    }
}

TEST_F(FileLocationTest, NewFileIsCreatedPrivateAndSizedWhereTheUserSays) {
    fs::create_directory("data");
    std::string location;
    {
        // The block closes the file before its size and permissions are checked.
        ScreenAtWaits waits(screen_, "data\r");
        File file = new_file_replacing(location, "VELKOR.NEW", 5000);
        EXPECT_TRUE(file.is_open());
        EXPECT_GE(waits.first_wait_showing("Enter the drive and path for the new file: "), 0);
    }
    // The typed directory is given its closing slash.
    EXPECT_EQ(location, "data/");
    EXPECT_EQ(fs::file_size("data/VELKOR.NEW"), 5000u);
    EXPECT_EQ(fs::status("data/VELKOR.NEW").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The file is built under a name with ".new" added and then takes its real name, so no such
    // file may remain.
    EXPECT_FALSE(fs::exists("data/VELKOR.NEW.new"));
}

TEST_F(FileLocationTest, ExistingFileIsDestroyedOnlyAfterTheQuestion) {
    fs::create_directory("data");
    write_text_file("data/VELKOR.NEW", "old contents");
    std::string location = "data";  // a suggestion is used unchanged the first time
    {
        // No: asked for another place; Esc gives up.
        ScreenAtWaits waits(screen_, "n\x1b");
        EXPECT_FALSE(new_file_replacing(location, "VELKOR.NEW", 100).is_open());
        // The question names the place as "data/", although the suggestion had no slash.
        EXPECT_EQ(waits.first_wait_showing("on data/. Destroy old one?"), 0);
    }
    EXPECT_EQ(text_file("data/VELKOR.NEW"), "old contents");
    {
        // The y is the sole answer, so the location is again taken without asking.
        ScreenAtWaits waits(screen_, "y");
        EXPECT_TRUE(new_file_replacing(location, "VELKOR.NEW", 100).is_open());
    }
    EXPECT_EQ(fs::file_size("data/VELKOR.NEW"), 100u);
}

TEST_F(FileLocationTest, OldFileStaysUntilTheNewVersionIsCommitted) {
    write_text_file("VELKOR.NEW", "old contents");
    std::string location = " ";
    {
        // Leaving the block destroys the replacement without a commit, and that is what must
        // remove the new version.
        FileReplacement replacement;
        ScreenAtWaits waits(screen_, "y");
        ASSERT_TRUE(new_file_location(location, "VELKOR.NEW", 100, replacement));
        // Before the commit both files exist side by side: the new one at its full size, the old
        // one untouched.
        EXPECT_EQ(fs::file_size("VELKOR.NEW.new"), 100u);
        EXPECT_EQ(text_file("VELKOR.NEW"), "old contents");
    }
    // Not committed: the new version is gone, the old file as it was.
    EXPECT_FALSE(fs::exists("VELKOR.NEW.new"));
    EXPECT_EQ(text_file("VELKOR.NEW"), "old contents");
}

TEST_F(FileLocationTest, FileInUseByAnotherProgramIsNeverDestroyed) {
    write_text_file("VELKOR.NEW", "old contents");
    // Stays open to the end of the test, because closing it would give up the lock.
    File other;
    ASSERT_TRUE(other.open("VELKOR.NEW", File::Mode::ReadWrite));
    ASSERT_EQ(lock_for_writing(other.descriptor()), LockResult::Held);
    std::string location = " ";
    // Destroy it: refused as in use, and the location asked again; Esc.
    ScreenAtWaits waits(screen_, "y \x1b");
    EXPECT_FALSE(new_file_replacing(location, "VELKOR.NEW", 100).is_open());
    EXPECT_EQ(waits.first_wait_showing("VELKOR.NEW is in use by another"), 1);
    EXPECT_GE(waits.first_wait_showing("Enter the drive and path for the new file: "), 2);
    EXPECT_EQ(text_file("VELKOR.NEW"), "old contents");
}

TEST_F(FileLocationTest, LinkIsReplacedNeverFollowed) {
    write_text_file("elsewhere", "not ours");
    fs::create_symlink("elsewhere", "VELKOR.NEW");
    // A stale new version that is a link is removed, not written through.
    fs::create_symlink("elsewhere", "VELKOR.NEW.new");
    std::string location = " ";  // the current directory, unasked
    ScreenAtWaits waits(screen_, "y");
    EXPECT_TRUE(new_file_replacing(location, "VELKOR.NEW", 100).is_open());
    EXPECT_EQ(waits.first_wait_showing("File VELKOR.NEW already exists."), 0);
    // Both links point at this file, so writing through either of them would show here.
    EXPECT_EQ(text_file("elsewhere"), "not ours");
    // The name now belongs to an ordinary file of its own, 100 bytes long.
    EXPECT_FALSE(fs::is_symlink("VELKOR.NEW"));
    EXPECT_EQ(fs::file_size("VELKOR.NEW"), 100u);
}

TEST_F(FileLocationTest, OverwriteIsConfirmedByYes) {
    {
        ScreenAtWaits waits(screen_, "y");
        EXPECT_TRUE(confirm_overwrite("BUDGET"));
        EXPECT_EQ(waits.first_wait_showing("\"BUDGET\" is already in use."), 0);
    }
    ScreenAtWaits waits(screen_, "n");
    EXPECT_FALSE(confirm_overwrite("BUDGET"));
}

}  // namespace
}  // namespace velkor
