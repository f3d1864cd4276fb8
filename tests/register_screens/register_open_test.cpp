/*
 * Checks how a register is found, opened, saved, reopened and swapped for another, and what the
 * user is told when that fails. Tests build a closed VELKOR.REG, disturb it or its surroundings,
 * then call open_register, load_register, intermediate_save or change_register_file with keys
 * waiting for the questions expected. The outcome is read from the global ledger, the file state,
 * the reports and the screens kept at each wait. Many tests end by comparing the file with the
 * bytes saved after building, since opening must not alter a register and a read-only one must
 * never be written.
 */
#include "register_screens/register_open.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "platform/file_lock.h"
#include "platform/file_probe.h"
#include "register/ledger.h"
#include "register/register_save.h"
#include "register_screens/register_change.h"
#include "register_screens/shutdown.h"
#include "support/files_fixture.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "values/text.h"

namespace velkor {
namespace {

using ::testing::Contains;

constexpr const char* kNotWriteEnabled = "VELKOR.REG data file is NOT write enabled.";

// Keeps the slots of two accounts and the bytes of the register built last. A second build() in
// one test replaces all three.
class RegisterOpenTest : public FilesTest {
  protected:
    // A register for the fiscal year July 1990 to June 1991, closed.
    void build(const std::string& file = "VELKOR.REG") {
        RegisterBuilder builder(file, kDefaultLimits, 1991, 6);
        checking_ = builder.add_account("Checking");
        savings_ = builder.add_account("Savings");
        builder.add_expense("Food");
        builder.finish();
        // Building leaves the register open in the ledger. It is closed here so that the code
        // under test does the opening, and so that before_ holds the finished file.
        close_test_register();
        before_ = file_bytes(file);
    }

    testing::ScreenHarness screen_;
    int checking_ = 0;
    int savings_ = 0;
    std::vector<std::uint8_t> before_;
};

TEST_F(RegisterOpenTest, OpenLoadAndCloseLeaveTheBytesAlone) {
    build();
    load_register(true);
    EXPECT_TRUE(ledger().file_open);
    EXPECT_TRUE(ledger().register_read);
    EXPECT_FALSE(ledger().read_only);
    EXPECT_EQ(trim(ledger().accounts[checking_].name), "Checking");
    // Slot 0 is no account of the user's but the total line; real accounts start at slot 1.
    EXPECT_EQ(ledger().accounts[0].name, "TOTAL     ");
    EXPECT_NE(screen_.row_text(16).find("July 1990 - June 1991"), std::string::npos);
    // With nothing marked as changed, saving succeeds and has nothing to write, so the bytes stay
    // equal.
    EXPECT_TRUE(save_changes());
    EXPECT_TRUE(close_register());
    EXPECT_EQ(file_bytes("VELKOR.REG"), before_);
    EXPECT_TRUE(report_texts().empty());
}

TEST_F(RegisterOpenTest, ReadOnlyRegisterOpensWithItsWarningAndWritesNothing) {
    build();
    chmod("VELKOR.REG", 0444);
    ScreenAtWaits waits(screen_, "y");  // opened in read-only mode
    load_register(true);
    EXPECT_GE(waits.first_wait_showing("Do you want VELKOR.REG opened in"), 0);
    EXPECT_THAT(report_texts(), Contains(kNotWriteEnabled));
    ASSERT_TRUE(ledger().register_read);
    EXPECT_TRUE(ledger().read_only);

    // The ledger is altered and marked as if there were work to save. Leaving has to drop these
    // changes, since the read-only state outranks the marks.
    ledger().accounts[checking_].confirmed_balance = 5000;
    ledger().accounts[checking_].changed = true;
    ledger().header_changed = true;
    release_register();  // what quitting does
    EXPECT_EQ(file_bytes("VELKOR.REG"), before_);
}

// Stands outside the test because the probe is a lambda without captures and can reach only
// variables of static storage.
std::int64_t free_bytes = 0;

TEST_F(RegisterOpenTest, LowSpaceIsWarnedOnlyWhenKnownAndBelowTheLimit) {
    build();
    const FreeSpaceProbe old = set_free_space_probe([](const std::string&) { return free_bytes; });
    struct Case {
        std::int64_t free;
        bool warned;
    };
    // A transaction takes 70 bytes, so 1400 bytes leave room for 20 and bring the warning, while
    // 2800 leave room for 40 and do not. Both -1 and 0 count as not known and stay silent.
    for (const Case c : {Case{1400, true}, Case{2800, false}, Case{-1, false}, Case{0, false}}) {
        free_bytes = c.free;
        // Reports pile up over the loop; without clearing, the warning of the first case would
        // still be there in the silent ones.
        reports().clear();
        open_register(OpenMode::Later);
        EXPECT_TRUE(ledger().file_open);
        if (c.warned) {
            EXPECT_THAT(report_texts(),
                        ::testing::ElementsAre("Room for only 20 transactions remains."));
        } else {
            EXPECT_TRUE(report_texts().empty()) << c.free;
        }
        // Each case needs an opening of its own, as the check for space is made while opening.
        close_register();
    }
    // The probe is global and is put back for the tests that follow.
    set_free_space_probe(old);
}

constexpr const char* kProceedQuestion = "Do you want to proceed without";

TEST_F(RegisterOpenTest, WithoutARegisterTheUserMayProceedWithout) {
    ScreenAtWaits waits(screen_, "qy");  // abort the file request; proceed without
    open_register(OpenMode::StartUp);
    EXPECT_GE(waits.first_wait_showing("Cannot find: VELKOR.REG on"), 0);
    EXPECT_GE(waits.first_wait_showing("default drive and directory."), 0);
    // Exactly two waits: 0 is the request for the file, 1 the question whether to go on without
    // it. The rows below are read from wait 1.
    ASSERT_EQ(waits.waits(), 2u);
    EXPECT_NE(waits.row(1, 8).find(" If you proceed without making VELKOR.REG available you will "),
              std::string::npos);
    EXPECT_NE(waits.row(1, 10).find(" have access only to the list-management functions"),
              std::string::npos);
    EXPECT_NE(waits.row(1, 14).find(" Strike <Escape> to quit VELKOR. "), std::string::npos);
    EXPECT_EQ(waits.first_wait_showing(kProceedQuestion), 1);
    EXPECT_FALSE(ledger().file_open);
    EXPECT_EQ(ledger().header.accounts_used, 0);
    // An exit status of -1 means that the program goes on; ending it by choice gives 0, as in the
    // next test.
    EXPECT_EQ(exit_status(), -1);
}

TEST_F(RegisterOpenTest, NoLooksAgainAndEscapeEndsTheProgram) {
    // q drops the request, n declines to go on without a register and so brings the request back,
    // q drops it again, and Escape quits: four keys for four waits.
    ScreenAtWaits waits(screen_, "qnq\x1b");
    open_register(OpenMode::StartUp);
    EXPECT_EQ(waits.waits(), 4u);
    EXPECT_GE(waits.first_wait_showing("Cannot find"), 0);
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(RegisterOpenTest, RegisterLockedByAnotherVelkorIsOfferedReadOnlyOrNotAtAll) {
    build();
    File other;
    // A second descriptor in this same process plays the other VELKOR, so the lock has to conflict
    // between descriptors and not just between processes. It stays held through both blocks.
    ASSERT_TRUE(other.open("VELKOR.REG", File::Mode::ReadWrite));
    ASSERT_EQ(lock_for_writing(other.descriptor()), LockResult::Held);
    {
        // Accepting the offer opens the register although it is locked, but for reading only.
        ScreenAtWaits waits(screen_, "y");
        open_register(OpenMode::Later);
        EXPECT_THAT(report_texts(), Contains("VELKOR.REG is in use by another VELKOR."));
        EXPECT_TRUE(ledger().file_open);
        EXPECT_TRUE(ledger().read_only);
        close_register();
    }
    {
        ScreenAtWaits waits(screen_, "ny");  // not at all; then proceed without
        open_register(OpenMode::Later);
        EXPECT_EQ(waits.first_wait_showing(kProceedQuestion), 1);
        EXPECT_FALSE(ledger().file_open);
    }
    EXPECT_EQ(file_bytes("VELKOR.REG"), before_);
}

TEST_F(RegisterOpenTest, FileEndingBeforeItsRecordsIsRefusedAsDamaged) {
    // Inside the tables, inside the header, empty.
    for (const std::uintmax_t length : {20000u, 30u, 0u}) {
        // The previous round left a damaged file and a failed opening behind; build() needs a
        // clean state to start from.
        reset_file_state();
        build();
        std::filesystem::resize_file("VELKOR.REG", length);
        reports().clear();
        ScreenAtWaits waits(screen_, "y");
        open_register(OpenMode::Later);
        EXPECT_FALSE(ledger().file_open) << length;
        EXPECT_FALSE(register_file().is_open()) << length;
        EXPECT_THAT(report_texts(), Contains(::testing::StartsWith("VELKOR.REG is damaged")))
            << length;
        // The question comes at the very first wait: a damaged file is reported and refused,
        // without the request to look elsewhere that a missing file brings.
        EXPECT_EQ(waits.first_wait_showing(kProceedQuestion), 0) << length;
        EXPECT_EQ(exit_status(), -1) << length;
        // Refusing must not repair or extend the file; even the empty one stays empty.
        EXPECT_EQ(std::filesystem::file_size("VELKOR.REG"), length);
    }
}

// A FIFO in the register's place opens at once and is refused; the program
// never waits on it for a writer.
TEST_F(RegisterOpenTest, AFifoInTheRegistersPlaceIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo("VELKOR.REG", 0600), 0);
    ScreenAtWaits waits(screen_, "y");
    open_register(OpenMode::Later);
    EXPECT_FALSE(ledger().file_open);
    EXPECT_THAT(report_texts(),
                Contains("VELKOR.REG is not a regular file. Register file not opened."));
    EXPECT_EQ(waits.first_wait_showing(kProceedQuestion), 0);
}

TEST_F(RegisterOpenTest, LookElsewhereFindsTheRegisterInATypedDirectory) {
    std::filesystem::create_directory("data");
    build("data/VELKOR.REG");
    // Look elsewhere at a place that does not exist (warned), then at "data".
    ScreenAtWaits waits(screen_, "lnowhere\r lds\bata\r");
    open_register(OpenMode::Later);
    EXPECT_GE(waits.first_wait_showing("Invalid drive: nowhere"), 0);
    EXPECT_TRUE(ledger().file_open);
    // The typed name gets its closing slash, so that a file name can be put straight behind it.
    EXPECT_EQ(register_file_state().location, "data/");
    EXPECT_EQ(register_file_state().previous_location, "data/");
}

TEST_F(RegisterOpenTest, SaveRegisterFileReopensWithoutRereadingTheTables) {
    build();
    load_register(true);
    Account& checking = ledger().accounts[checking_];
    checking.confirmed_balance = 4321;
    checking.changed = true;
    // This slip of memory tells the two paths apart: the name survives the save only if the tables
    // are not read again, and it is gone after a real load because it was never marked as changed.
    ledger().accounts[savings_].name = "Unsaved   ";  // in memory only, not marked

    intermediate_save(true);
    EXPECT_TRUE(ledger().file_open);
    EXPECT_TRUE(ledger().register_read);
    EXPECT_EQ(ledger().accounts[savings_].name, "Unsaved   ");
    EXPECT_NE(file_bytes("VELKOR.REG"), before_);

    close_register();
    close_test_register();
    load_register(false);
    EXPECT_EQ(ledger().accounts[checking_].confirmed_balance, 4321);
    EXPECT_EQ(trim(ledger().accounts[savings_].name), "Savings");
}

TEST_F(RegisterOpenTest, SaveThatFindsAnotherRegisterElsewhereLoadsThatOne) {
    build();
    std::filesystem::create_directory("data");
    {
        // Limits and year differ from those of the first register, so tables kept from that one
        // could not pass for the new ones.
        RegisterBuilder builder("data/VELKOR.REG", RegisterLimits{100, 20, 15, 30}, 1992);
        builder.add_account("Other");
        builder.finish();
        close_test_register();
    }
    load_register(true);
    // The open descriptor survives the renaming, so the loss shows only when the save looks for
    // the file by name again.
    std::filesystem::rename("VELKOR.REG", "VELKOR.OLD");  // gone while open
    ScreenAtWaits waits(screen_, "ldata\r");              // Look elsewhere, in "data"
    intermediate_save(false);
    ASSERT_TRUE(ledger().register_read);
    EXPECT_EQ(ledger().header.limits.account_slots, 20);
    // Twenty account slots and the total in slot 0 make 21 entries.
    ASSERT_EQ(ledger().accounts.size(), 21u);
    EXPECT_EQ(trim(ledger().accounts[account_at(1)].name), "Other");
}

TEST_F(RegisterOpenTest, RepeatedWriteFailuresKeepTheRegisterReadOnlyAfterASave) {
    build();
    load_register(true);
    const std::array<std::uint8_t, 2> bytes{1, 2};
    // No file has an offset of -70, so both writes fail, and after the second the ledger must be
    // read-only.
    write_at(-70, bytes);
    write_at(-70, bytes);
    ASSERT_TRUE(ledger().read_only);
    intermediate_save(false);
    EXPECT_TRUE(ledger().file_open);
    // The file itself is writable, so reopening it alone would lift the restriction; the state has
    // to be carried across the save.
    EXPECT_TRUE(ledger().read_only);
    EXPECT_EQ(file_bytes("VELKOR.REG"), before_);
}

TEST_F(RegisterOpenTest, ChangeRegisterFileOpensTheRegisterAtTheTypedPlace) {
    build();
    std::filesystem::create_directory("books");
    build("books/VELKOR.REG");
    load_register(true);
    // After the warning is answered with the blank, the field comes back by itself, so the second
    // name follows without a key to choose it.
    ScreenAtWaits waits(screen_, "nowhere\r books\r");
    change_register_file();
    EXPECT_GE(waits.first_wait_showing("Invalid drive: nowhere"), 0);
    EXPECT_GE(waits.first_wait_showing(" Location of new register file: "), 0);
    EXPECT_TRUE(ledger().register_read);
    EXPECT_EQ(register_file_state().location, "books/");
}

TEST_F(RegisterOpenTest, ChangeRegisterFileCanReopenThePreviousOne) {
    build();
    load_register(true);
    // The hexadecimal escape stops at 1b because r is no hexadecimal digit, so these are two keys:
    // Escape and r.
    ScreenAtWaits waits(screen_, "\x1br");  // leave the field; Re-open previous file
    change_register_file();
    EXPECT_GE(waits.first_wait_showing("Change disk or directory"), 0);
    EXPECT_TRUE(ledger().register_read);
    // An empty location is the current directory, where the first register was opened.
    EXPECT_EQ(register_file_state().location, "");
}

}  // namespace
}  // namespace velkor
