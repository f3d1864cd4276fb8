#include "register/atomic_change.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_faults.h"
#include "platform/rollback_journal.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/register_adoption.h"
#include "register/register_save.h"
#include "support/files_fixture.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

// A small register opened for writing as the program opens it, so that its
// changes go through the journal.
class AtomicChangeTest : public FilesTest {
  protected:
    void TearDown() override {
        disarm_file_faults();
        close_test_register();
        FilesTest::TearDown();
    }

    void build() {
        RegisterBuilder builder(path());
        checking_ = builder.add_account("Checking");
        food_ = builder.add_expense("Food");
        Xact payment;
        payment.kind = Payment;
        payment.account = static_cast<std::int16_t>(checking_);
        payment.category = static_cast<std::int16_t>(food_);
        payment.amount = 1250;
        payment.date = 18000;
        builder.add_xact(payment, "weekly shopping");
        builder.finish();
        close_test_register();
        before_ = file_bytes(path());
    }

    void open_for_writing() {
        File file;
        ASSERT_TRUE(file.open(path(), File::Mode::ReadWrite));
        ASSERT_EQ(adopt_register(file, false, path(""), JournalUse::Kept), AdoptResult::Adopted);
        read_register_contents();
    }

    std::string journal() const { return journal_path_for(path()); }

    // A changed account, budget and header, as a save writes them.
    void change_tables() {
        Ledger& l = ledger();
        l.accounts[checking_].confirmed_balance = 4200;
        l.accounts[checking_].changed = true;
        l.expenses[food_].amounts[kBudgetBase + 3] = 999;
        l.expenses[food_].changed = true;
        l.header_changed = true;
    }

    int checking_ = 0;
    int food_ = 0;
    std::vector<std::uint8_t> before_;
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
    EXPECT_EQ(after.size(), static_cast<std::size_t>(record_offset(added + 1)));
    close_test_register();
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
// was touched, a journal cut short.
TEST_F(AtomicChangeTest, OpeningUndoesAChangeThatDidNotEndAndDropsAJournalCutShort) {
    build();
    RollbackJournal undo;
    undo.length = static_cast<std::int64_t>(before_.size());
    const std::int32_t at = account_offset(checking_);
    undo.regions.push_back({at, {before_.begin() + at, before_.begin() + at + 40}});
    ASSERT_TRUE(write_journal(journal(), undo));
    std::vector<std::uint8_t> torn = before_;
    std::fill(torn.begin() + at, torn.begin() + at + 20, 0xEE);
    torn.resize(torn.size() + 70, 0xEE);
    std::ofstream(path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(torn.data()),
               static_cast<std::streamsize>(torn.size()));

    open_for_writing();
    EXPECT_EQ(file_bytes(path()), before_);
    EXPECT_FALSE(fs::exists(journal()));
    EXPECT_EQ(ledger().accounts[checking_].name.substr(0, 8), "Checking");
    close_test_register();

    write_text_file(journal(), "VKUNDO01 cut short");
    open_for_writing();
    EXPECT_EQ(file_bytes(path()), before_);
    EXPECT_FALSE(fs::exists(journal()));
}

// A save whose n-th change of the file fails, for every n, the journal's
// included, reports it and keeps marked what did not reach the file: the
// next save leaves the file as a save without faults does, and no journal.
TEST_F(AtomicChangeTest, ASaveFailingAtAnyChangeIsReportedAndCompletedByTheNext) {
    build();
    open_for_writing();
    change_tables();
    arm_file_fault(0);
    ASSERT_TRUE(save_changes());
    const long changes = file_changes_counted();
    const std::vector<std::uint8_t> saved = file_bytes(path());
    ASSERT_GE(changes, 5);
    for (long at = 1; at <= changes; ++at) {
        SCOPED_TRACE("change " + std::to_string(at));
        close_test_register();
        reset_file_state();
        build();
        open_for_writing();
        change_tables();
        reports().clear();
        arm_file_fault(at);
        EXPECT_FALSE(save_changes());
        disarm_file_faults();
        EXPECT_FALSE(reports().empty());
        EXPECT_TRUE(save_changes());
        EXPECT_EQ(file_bytes(path()), saved);
        EXPECT_FALSE(fs::exists(journal()));
    }
}

}  // namespace
}  // namespace velkor
