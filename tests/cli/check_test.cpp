/*
 * Tests the check command by running it on registers built or copied into a scratch directory and
 * reading its exit status and printed text. The tests expect status 0 for a sound register, 1 when
 * figures or structure need repair, and 2 when the register cannot be read. Most tests build a
 * mixed register, validate it so that its figures are posted, alter it through the ledger or
 * directly in the file, and then call check(). That helper also compares the file before and after
 * the run, since check must report repairs without making them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/mixed_register.h"
#include "platform/file.h"
#include "platform/file_lock.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/posting.h"
#include "register/record_lines.h"
#include "register/register_adoption.h"
#include "register/register_save.h"
#include "support/fixture_files.h"
#include "support/posting_register.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor::testing {

namespace {

// The bytes alone would miss a rewrite that puts the same content back; the modification time
// shows it.
struct FileState {
    std::vector<std::uint8_t> bytes;
    struct timespec modified {};
};

FileState state_of(const std::string& path) {
    FileState state{file_bytes(path), {}};
    struct stat info {};
    // EXPECT and not ASSERT, because a gtest ASSERT can only stand in a function that returns
    // void.
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    state.modified = info.st_mtim;
    return state;
}

void expect_untouched(const FileState& before, const std::string& path) {
    const FileState after = state_of(path);
    // Compared outside the macro, so a failure prints the path and not two whole registers.
    EXPECT_TRUE(after.bytes == before.bytes) << path << " changed";
    EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec);
    EXPECT_EQ(after.modified.tv_nsec, before.modified.tv_nsec);
}

bool says(const CommandRun& run, const std::string& text) {
    return run.out.find(text) != std::string::npos;
}

// Opens the register at `path`, lets `change` alter the ledger and closes it,
// saving what was marked changed.
template <typename Change>
void change_ledger(const std::string& path, Change change) {
    // A failed ASSERT leaves only this function; the calling test goes on with the register as it
    // then is.
    File file;
    ASSERT_TRUE(file.open(path, File::Mode::ReadWrite));
    ASSERT_EQ(adopt_register(file, false, std::filesystem::path(path).parent_path().string() + "/",
                             JournalUse::Kept),
              AdoptResult::Adopted);
    read_register_contents();
    change(ledger());
    // Only expected, not asserted, so the test register is closed below even when saving fails.
    EXPECT_TRUE(close_register());
    close_test_register();
}

class CheckRun : public ScratchTest {
  protected:
    // Runs check on the register of the scratch directory, which must come
    // out of it as it went in.
    CommandRun check() {
        // Taken at the start of each call, so damage or permissions set by the test beforehand
        // belong to the state that must be kept.
        const FileState before = state_of(path("VELKOR.REG"));
        const CommandRun run = run_velkor("check .", dir());
        expect_untouched(before, path("VELKOR.REG"));
        return run;
    }
};

TEST_F(CheckRun, SoundRegisterPassesWithItsMonthTable) {
    build_mixed_register(path("VELKOR.REG"));
    // Posts the figures. Without this step check finds them unposted and exits with 1, as in the
    // next test.
    validate_in_place(dir());
    const CommandRun run = check();
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(says(run, "The register is sound.\n")) << run.out;
    EXPECT_TRUE(says(run, "Prev. years                1         0\n")) << run.out;
    EXPECT_TRUE(says(run, "July                       2         1\n")) << run.out;
    EXPECT_TRUE(says(run, "Std. Xacts                 1         0\n")) << run.out;
    EXPECT_TRUE(says(run, "Totals                    15         1\n")) << run.out;
}

TEST_F(CheckRun, UnpostedFiguresAreNamedAsRepairs) {
    build_mixed_register(path("VELKOR.REG"));
    const CommandRun run = check();
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    for (const char* repair : {"Account Checking: balances, counts and month amounts rebuilt.\n",
                               "Account Savings: balances, counts and month amounts rebuilt.\n",
                               "Income category Salary: month amounts rebuilt.\n",
                               "Expense category Food: month amounts rebuilt.\n",
                               "Frequent payees: use counts recounted.\n"})
        EXPECT_TRUE(says(run, repair)) << repair << run.out;
    EXPECT_FALSE(says(run, "The register is sound."));
}

// Read-only, as the fixture files themselves may be.
TEST_F(CheckRun, SharedFixturesNeedTheirFiguresRebuilt) {
    for (const char* fixture : {"household-1991.reg", "calendar-2026.reg"}) {
        // The copy from the previous turn is read-only, so it is removed rather than written over.
        // On the first turn there is nothing to remove, which is no error.
        std::filesystem::remove(path("VELKOR.REG"));
        copy_fixture(fixture, path("VELKOR.REG"));
        std::filesystem::permissions(path("VELKOR.REG"), std::filesystem::perms::owner_read);
        const CommandRun run = check();
        EXPECT_EQ(run.status, 1) << fixture << run.out << run.err;
        EXPECT_TRUE(says(run, "Account Checking: balances, counts and month amounts rebuilt."))
            << fixture;
    }
    // The copy of calendar-2026.reg, the last in the list, is still in place, so these totals are
    // its own.
    EXPECT_TRUE(says(check(), "Totals                     3         0\n"));
}

// The payees' use counts and the recent lists only help entry, and the check
// numbering is what entry last set: recounting them repairs nothing.
TEST_F(CheckRun, RecountedPayeesAreToldButLeaveTheRegisterSound) {
    build_mixed_register(path("VELKOR.REG"));
    validate_in_place(dir());
    change_ledger(path("VELKOR.REG"), [](Ledger& l) {
        ASSERT_TRUE(l.payees_available());
        // The count no longer matches the transactions, and the changed flag below gets it saved.
        // Check must mention the recount and still exit with 0.
        l.payees->entries[0].use_count += 5;
        l.payees->changed[0] = true;
        // This alteration must not be mentioned at all: the output below may not contain the word
        // Account.
        l.accounts[1].recent[0] = 0;
        l.accounts[1].changed = true;
    });
    const CommandRun run = check();
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(says(run, "Frequent payees: use counts recounted.\n")) << run.out;
    EXPECT_FALSE(says(run, "Account")) << run.out;

    change_ledger(path("VELKOR.REG"), [](Ledger& l) {
        // The number and its text, right-aligned in six places, are set together so that they
        // agree. The change comes on top of the earlier ones, as check has repaired nothing in the
        // file.
        l.accounts[1].last_check_number = 7;
        l.accounts[1].check_text = "     7";
        l.accounts[1].changed = true;
    });
    const CommandRun renumbered = check();
    EXPECT_EQ(renumbered.status, 0) << renumbered.out;
    EXPECT_TRUE(says(renumbered,
                     "check numbering follows the transactions.\n  last check number 7, rebuilt "))
        << renumbered.out;
}

// A payment posted and filed as entry does it keeps a sound register sound;
// the year totals that reports use are only brought up to date.
TEST_F(CheckRun, RegisterStaysSoundAfterAPostedPayment) {
    build_mixed_register(path("VELKOR.REG"));
    validate_in_place(dir());
    {
        const BusyWatch quiet;
        File file;
        ASSERT_TRUE(file.open(path("VELKOR.REG"), File::Mode::ReadWrite));
        ASSERT_EQ(adopt_register(file, false, dir() + "/", JournalUse::Kept), AdoptResult::Adopted);
        read_register_contents();
        std::vector<XactLine> lines{empty_line()};
        XactLine& payment = lines[0];
        payment.kind = Payment;
        payment.account = static_cast<std::int16_t>(account_at(1));
        payment.category = static_cast<std::int16_t>(expense_at(1));
        payment.date = date_encode(1990, 11, 5);
        payment.amount = 4321;
        payment.payee = fit("Hardware store", 20);
        // The +1 adds the payment to the ledger's figures, and record_lines then files the
        // transaction itself. Both are needed: filed without being posted, it would leave the
        // account's figures short by 4321 and check would ask for a rebuild.
        post_line(+1, payment);
        ASSERT_EQ(record_lines(lines, 0, 0), 0);
        EXPECT_TRUE(close_register());
        close_test_register();
    }
    const CommandRun run = check();
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(says(run, "November                   1         0\n")) << run.out;
    // Out-of-date year totals are reported but do not count as repairs, so the status above stays
    // 0.
    EXPECT_TRUE(says(run, "Account Checking: year totals recomputed.\n")) << run.out;
    EXPECT_TRUE(says(run, "Expense category Food: year totals recomputed.\n")) << run.out;
}

// Damage that validation repairs, made to a sound register.
TEST_F(CheckRun, DamageIsNamed) {
    // Each case pairs a way to damage the file with text that check must print for it. The member
    // make is a plain function pointer, so its lambdas cannot capture and get the path as an
    // argument.
    struct Damage {
        const char* name;
        void (*make)(const std::string& path);
        const char* named;
    } damages[] = {
        {"index entry past the records",
         [](const std::string& path) {
             // January's index gets a record number beyond the record count.
             File file;
             ASSERT_TRUE(file.open(path, File::Mode::ReadWrite));
             const std::int32_t at = month_index_offset(kDefaultLimits, 1);
             std::uint8_t count[2] = {1, 0}, number[2] = {0x70, 0x00};
             file.read_at(at, count);
             // Only the low byte is raised, which holds while January has fewer than 255 entries.
             // With 3 entries the count becomes 4, and the new entry has index 3, at 2 + 2 * 3 = 8
             // bytes past the start of the index.
             count[0] = static_cast<std::uint8_t>(count[0] + 1);
             const int entry = count[0] - 1;
             ASSERT_EQ(file.write_at(at + 2 + 2 * entry, number), 2u);
             ASSERT_EQ(file.write_at(at, count), 2u);
         },
         "Bad index reference in January."},
        {"file cut short",
         [](const std::string& path) {
             // Losing these bytes costs the file its last whole record, so the 16 in the header no
             // longer fits and is reported as 15.
             std::filesystem::resize_file(path, std::filesystem::file_size(path) - 35);
         },
         "Header rewritten: record count 16 is now 15."},
        {"unconfirmed figures off",
         [](const std::string& path) {
             change_ledger(path, [](Ledger& l) {
                 Account& checking = l.accounts[account_at(1)];
                 // Count and sum rise together, as if one more unconfirmed payment of 1100
                 // existed, but no transaction stands behind them.
                 checking.unconfirmed_payment_count += 1;
                 checking.unconfirmed_payment_sum += 1100;
                 checking.changed = true;
             });
         },
         "Account Checking: balances, counts and month amounts rebuilt.\n"
         "  unconfirmed payment count "},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Built and validated afresh on each turn, so one case's damage does not carry over into
        // the next.
        build_mixed_register(path("VELKOR.REG"));
        validate_in_place(dir());
        damage.make(path("VELKOR.REG"));
        const CommandRun run = check();
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_TRUE(says(run, damage.named)) << run.out;
    }
}

TEST_F(CheckRun, UnreadableRegistersExitWithTwoAndTheReason) {
    // Run directly, because check() first reads VELKOR.REG in the scratch directory, which this
    // test has not written yet.
    CommandRun missing = run_velkor("check nowhere", dir());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("nowhere/VELKOR.REG"), std::string::npos) << missing.err;

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // check reads it.
    std::ofstream(path("VELKOR.REG")) << "not a register at all";
    const CommandRun garbage = check();
    EXPECT_EQ(garbage.status, 2) << garbage.out;
    EXPECT_NE(garbage.err, "");
    EXPECT_EQ(garbage.out, "");
}

TEST_F(CheckRun, RegisterInUseByAWriterIsNotRead) {
    build_mixed_register(path("VELKOR.REG"));
    // Lives until the test ends, so its lock is still held while check runs.
    File writer;
    ASSERT_TRUE(writer.open(path("VELKOR.REG"), File::Mode::ReadWrite));
    ASSERT_EQ(lock_for_writing(writer.descriptor()), LockResult::Held);
    const CommandRun run = check();
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is in use by another VELKOR."), std::string::npos) << run.err;
}

TEST_F(CheckRun, WithoutADirectoryThePreferencesNameTheRegister) {
    std::filesystem::create_directory(path("books"));
    build_mixed_register(path("books/VELKOR.REG"));
    validate_in_place(path("books"));
    // The only register lies in books, so status 0 shows that the location was taken from this
    // file. The scratch directory itself has none, which is why check() is not used here.
    std::ofstream(path("VELKOR.CFG")) << "Register file location=books\r\n";
    const CommandRun run = run_velkor("check", dir());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
}

}  // namespace

}  // namespace velkor::testing
