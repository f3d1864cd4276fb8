#include <functional>
#include <optional>
#include <string>

#include "context/messages.h"
#include "list_files/names_file.h"
#include "lists/names_open.h"
#include "lists/occasions_open.h"
#include "occasions_fixture.h"
#include "platform/file_lock.h"
#include "support/screen_at_waits.h"

namespace velkor {
namespace {

// Each list file as the list screens open it, and whether it is now open for
// writing.
struct ListCase {
    std::string name;
    std::function<bool()> open;
    std::function<bool()> writable;
    std::function<void()> close;
};

class ListLockTest : public OccasionsTest {
  protected:
    void SetUp() override {
        OccasionsTest::SetUp();
        names_file() = NamesFile{};
        write_occ_bytes(file_with({"Ann's birthday"}, {21}, {kMay1}));
        File names;
        ASSERT_TRUE(names.create(kNamesFileName));
        ASSERT_TRUE(names.set_length(kNamesHeaderRecords * kNameRecordSize));
        ASSERT_TRUE(start_new_names_file(std::move(names), kNamesFileName));
        close_names_file();
        warnings().clear();
        reports_.emplace([](ReportKind, std::string_view text) { warnings().emplace_back(text); });
    }
    void TearDown() override {
        reports_.reset();
        close_names_file();
        names_file() = NamesFile{};
        OccasionsTest::TearDown();
    }

    static std::vector<std::string>& warnings() {
        static std::vector<std::string> shown;
        return shown;
    }

    static std::vector<ListCase> cases() {
        return {
            {"VELKOR.NAM", [] { return open_names_for_list(true); },
             [] { return names_file().list.writable; }, close_names_file},
            {"VELKOR.OCC", open_occasions, [] { return occasions().list.writable; },
             close_occasions},
        };
    }

  private:
    std::optional<ReportsTo> reports_;
};

// Another VELKOR writing a list file holds its lock: the file is offered
// read-only or not at all. Once this program has it, the lock is this one's.
TEST_F(ListLockTest, ListFileLockedByAnotherVelkorIsOfferedReadOnlyOrNotAtAll) {
    for (const ListCase& list : cases()) {
        SCOPED_TRACE(list.name);
        warnings().clear();
        {
            File other;
            ASSERT_TRUE(other.open(list.name, File::Mode::ReadWrite));
            ASSERT_EQ(lock_for_writing(other.descriptor()), LockResult::Held);
            {
                ScreenAtWaits waits(screen_, "y");  // read-only
                ASSERT_TRUE(list.open());
                EXPECT_EQ(warnings(),
                          std::vector<std::string>{list.name + " is in use by another VELKOR."});
                EXPECT_EQ(waits.first_wait_showing("Do you want " + list.name + " opened in"), 0);
                EXPECT_FALSE(list.writable());
                list.close();
            }
            {
                ScreenAtWaits waits(screen_, "n");  // not at all
                EXPECT_FALSE(list.open());
            }
        }
        ASSERT_TRUE(list.open());
        EXPECT_TRUE(list.writable());
        File second;
        ASSERT_TRUE(second.open(list.name, File::Mode::ReadWrite));
        EXPECT_EQ(lock_for_writing(second.descriptor()), LockResult::InUse);
        list.close();
    }
}

// The check run reads the names file for addresses without asking: a file
// another VELKOR writes is only read.
TEST_F(ListLockTest, NamesReadForChecksAreOnlyReadWhileAnotherVelkorWritesThem) {
    File other;
    ASSERT_TRUE(other.open(kNamesFileName, File::Mode::ReadWrite));
    ASSERT_EQ(lock_for_writing(other.descriptor()), LockResult::Held);
    ASSERT_TRUE(open_names_quietly());
    EXPECT_FALSE(names_file().list.writable);
}

}  // namespace
}  // namespace velkor
