/*
 * Checks that changes to a register reach its file together, and that a change broken off half-way
 * is undone. Record writes and table changes are held back, though reads already see them, until
 * save_changes, or until the outermost AtomicChange commits if one is open. A journal beside the
 * file holds the old length and old bytes. The next opening that may write applies a complete
 * journal and drops one cut short. The tests compare the file with before_, its bytes before the
 * change.
 */
#include "register/atomic_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/rollback_journal.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/register_save.h"
#include "small_register.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

class AtomicChangeTest : public SmallRegisterTest {
  protected:
    // Closes the register first, while what the base class set up is still in place.
    void TearDown() override {
        close_test_register();
        SmallRegisterTest::TearDown();
    }

    // Worked out at each call, because path() may have become a link since the last one.
    std::string journal() const { return journal_path_for(path()); }
};

TEST_F(AtomicChangeTest, WritesReachTheFileTogetherAtTheSaveAndAreReadBackMeanwhile) {
    build();
    open_for_writing();
    Xact xact;
    ASSERT_TRUE(read_xact(1, xact));
    xact.amount = 777;
    ASSERT_TRUE(write_xact(1, xact));
    // A record past the file's end, as filing adds one.
    const int added = ledger().header.record_count + 1;
    ASSERT_TRUE(write_comment(added, "added"));
    change_tables();
    // Nothing has touched the file yet, so the reads that follow must get their values from the
    // writes held back.
    EXPECT_EQ(file_bytes(path()), before_);

    Xact read;
    ASSERT_TRUE(read_xact(1, read));
    EXPECT_EQ(read.amount, 777);
    std::string comment;
    ASSERT_TRUE(read_comment(added, comment));
    EXPECT_EQ(comment.substr(0, 5), "added");

    EXPECT_TRUE(save_changes());
    EXPECT_FALSE(fs::exists(journal()));
    const std::vector<std::uint8_t> after = file_bytes(path());
    // The record after the added one would begin here, so the file ends exactly where the added
    // record does.
    EXPECT_EQ(after.size(), static_cast<std::size_t>(record_offset(added + 1)));
    // Opening again loads the register from its file, so the values checked below are the saved
    // ones and not leftovers in memory.
    open_for_writing();
    ASSERT_TRUE(read_xact(1, read));
    EXPECT_EQ(read.amount, 777);
    EXPECT_EQ(ledger().accounts[checking_].confirmed_balance, 4200);
}

TEST_F(AtomicChangeTest, SavesInsideAnAtomicChangeReachTheFileWhenItEnds) {
    build();
    open_for_writing();
    {
        AtomicChange outer;
        {
            AtomicChange inner;
            change_tables();
            // Inside an atomic change a save reports success although the file stays as it was.
            // The inner change ends without a commit of its own, and what was saved in it still
            // goes out with the outer one.
            EXPECT_TRUE(save_changes());
        }
        EXPECT_TRUE(save_changes());
        EXPECT_EQ(file_bytes(path()), before_);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_NE(file_bytes(path()), before_);
    EXPECT_FALSE(fs::exists(journal()));
}

// What a stop in the middle of a change leaves: the register partly
// written and a complete journal beside it, or, stopped before the register
// was touched, a journal cut short. A register that is a symbolic link has
// its journal beside the file the link names, where any path to it finds it.
class InterruptedChangeTest : public AtomicChangeTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        AtomicChangeTest::SetUp();
        build();
        if (!GetParam()) return;
        fs::create_directory(path("data"));
        fs::rename(path(), path("data/VELKOR.REG"));
        // The link's target is relative, so it is looked up from the directory that holds the
        // link.
        fs::create_symlink("data/VELKOR.REG", path());
    }
    std::string data_path() const { return GetParam() ? path("data/VELKOR.REG") : path(); }
};

TEST_P(InterruptedChangeTest, OpeningUndoesAChangeThatDidNotEndAndDropsAJournalCutShort) {
    ASSERT_EQ(journal(), data_path() + ".undo");
    RollbackJournal undo;
    undo.length = static_cast<std::int64_t>(before_.size());
    const std::int32_t at = account_offset(checking_);
    // The journal covers 40 bytes from the start of the account. The damage below overwrites the
    // first 20 of them and adds 70 bytes at the end of the file, so undoing it takes both the
    // region and the old length.
    undo.regions.push_back({at, {before_.begin() + at, before_.begin() + at + 40}});
    ASSERT_TRUE(write_journal(journal(), undo, *identity_of(data_path())));
    std::vector<std::uint8_t> torn = before_;
    std::fill(torn.begin() + at, torn.begin() + at + 20, 0xEE);
    torn.resize(torn.size() + 70, 0xEE);
    std::ofstream(data_path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(torn.data()),
               static_cast<std::streamsize>(torn.size()));

    open_for_writing();
    EXPECT_EQ(file_bytes(data_path()), before_);
    EXPECT_FALSE(fs::exists(journal()));
    EXPECT_EQ(ledger().accounts[checking_].name.substr(0, 8), "Checking");

    // The register is whole at this point. A journal cut short has to be dropped without changing
    // a byte of it.
    write_text_file(journal(), "VKUNDO01 cut short");
    open_for_writing();
    EXPECT_EQ(file_bytes(data_path()), before_);
    EXPECT_FALSE(fs::exists(journal()));
    // The undo must write through the link and not put a plain file in its place.
    EXPECT_EQ(fs::is_symlink(path()), GetParam());
}

// Opened read-only, the register and its journal are left for an opening
// that may write, and the user is told.
TEST_F(AtomicChangeTest, AChangeLeftUnfinishedIsToldWhenTheRegisterIsNotWritable) {
    build();
    RollbackJournal undo;
    undo.length = static_cast<std::int64_t>(before_.size());
    // These eight bytes are the ones the file already holds, so the register itself is undamaged;
    // the journal's presence alone has to bring the report.
    undo.regions.push_back({0, {before_.begin(), before_.begin() + 8}});
    ASSERT_TRUE(write_journal(journal(), undo, *identity_of(path())));
    const std::vector<std::uint8_t> journal_bytes = file_bytes(journal());
    close_test_register();
    File file;
    ASSERT_TRUE(file.open(path(), File::Mode::ReadOnly));
    ASSERT_EQ(adopt_register(file, true, path(""), JournalUse::Kept), AdoptResult::Adopted);
    const std::vector<std::string> told = report_texts();
    EXPECT_NE(std::find_if(told.begin(), told.end(),
                           [](const std::string& text) {
                               return text.find("part-way through a change") != std::string::npos;
                           }),
              told.end());
    EXPECT_EQ(file_bytes(path()), before_);
    EXPECT_EQ(file_bytes(journal()), journal_bytes);
}

// Runs the fixture with false for a plain register file and with true for one reached through a
// link.
INSTANTIATE_TEST_SUITE_P(PlainAndLinked, InterruptedChangeTest, ::testing::Bool());

}  // namespace
}  // namespace velkor
