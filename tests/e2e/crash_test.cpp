#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "register/ledger.h"
#include "support/register_fixture.h"
#include "support/scripted_run.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

// Setup, Limits, past both backup questions, 250 transactions a month and 20
// accounts, Ok to the periods table, then Quit.
// The menu bar is told by its Analysis menu ("Transactions" also heads the
// periods table).
const testing::Script kLimitsChange = {
    {"Analysis", {"5"}},
    {"New Year Carry Over", {"l"}},
    {"PLEASE make a backup copy", {"\r"}},
    {"Do you have a current backup", {"y"}},
    {"Register File Limits", {"250\r"}},
    {"Transactions per Month: 250", {"20\r"}},
    {"Accounts: 20", {"\x1bg"}},
    {"Totals", {" "}, "Please wait"},
    {"Analysis", {"1"}},
    {"Quit", {"q"}},
};

// The real program changing the limits of a register, stopped at its n-th
// change of the file system by the fault layer of a test build
// (VELKOR_FAULT_INJECTION), for many n: VELKOR.REG afterwards is always the
// old register byte for byte or the whole new one.
class CrashRun : public ::testing::Test {
  protected:
    void SetUp() override {
#ifndef VELKOR_FAULT_INJECTION
        GTEST_SKIP() << "needs a build with VELKOR_FAULT_INJECTION";
#endif
        char pattern[] = "/tmp/velkor-e2e-crash-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        build_register();
        original_ = file_bytes(register_path());
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    std::string register_path() const { return dir_ + "/VELKOR.REG"; }

    // Checking and Food in 1991, a dozen payments, some with comments.
    void build_register() {
        RegisterBuilder builder(register_path(), RegisterLimits{60, 6, 4, 12}, 1991, 0);
        const int checking = builder.add_account("Checking");
        const int food = builder.add_expense("Food");
        for (int i = 0; i < 12; ++i) {
            Xact x;
            x.amount = 100 * (i + 1);
            x.account = static_cast<std::int16_t>(checking);
            x.category = static_cast<std::int16_t>(food);
            x.kind = 4;  // payment
            x.date = date_encode(1991, 1 + i, 3);
            x.payee = fit("Payee " + std::to_string(i), 20);
            builder.add_xact(x, i % 3 == 0 ? "note " + std::to_string(i) : "");
        }
        builder.finish();
        close_test_register();
    }

    int run(const std::vector<std::string>& env) {
        return testing::run_script(dir_, testing::day_in_1991_registers(), kLimitsChange, env);
    }

    long changes_in_a_whole_run() {
        const long changes =
            testing::changes_in_script(dir_, testing::day_in_1991_registers(), kLimitsChange);
        EXPECT_GE(changes, 0);
        return changes;
    }

    void restore_original() {
        std::ofstream(register_path(), std::ios::binary)
            .write(reinterpret_cast<const char*>(original_.data()),
                   static_cast<std::streamsize>(original_.size()));
        fs::permissions(register_path(), fs::perms::owner_read | fs::perms::owner_write);
    }

    std::string dir_;
    std::vector<std::uint8_t> original_;
};

// The kill points are dealt out to a few shards that run side by side.
constexpr int kShards = 4;
class CrashShards : public CrashRun, public ::testing::WithParamInterface<int> {};

TEST_P(CrashShards, KilledAtAnyChangeTheRegisterIsTheOldOneOrTheWholeNewOne) {
    const long changes = changes_in_a_whole_run();
    const std::vector<std::uint8_t> changed = file_bytes(register_path());
    ASSERT_NE(changed, original_);
    ASSERT_GT(changes, 10);
    // An even sample of about 36 changes, and each of the last ten, where
    // the new version takes the old one's place.
    const long stride = std::max(1L, changes / 36);
    std::vector<long> all;
    for (long at = 1; at < changes - 10; at += stride)
        all.push_back(at);
    for (long at = std::max(1L, changes - 10); at < changes; ++at)
        all.push_back(at);
    // Every shard also kills at the last change, made after the new version
    // has taken the old one's place.
    std::vector<long> points = {changes};
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < all.size(); i += kShards)
        points.push_back(all[i]);
    int old_kept = 0, new_whole = 0;
    for (long at : points) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(changes));
        restore_original();
        EXPECT_EQ(run({"VELKOR_FAULT_AT=" + std::to_string(at), "VELKOR_FAULT_ACTION=kill"}), -1);
        const std::vector<std::uint8_t> now = file_bytes(register_path());
        if (now == original_) {
            ++old_kept;
        } else {
            EXPECT_EQ(now, changed);
            ++new_whole;
        }
    }
    EXPECT_GT(old_kept, 0);
    EXPECT_GT(new_whole, 0);
    std::printf("kill points: %zu of %ld changes; old register kept %d, new one whole %d\n",
                points.size(), changes, old_kept, new_whole);
    // A new version left behind by a kill does not stand in the way of the
    // next change.
    restore_original();
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(file_bytes(register_path()), changed);
    EXPECT_FALSE(fs::exists(register_path() + ".new"));
}

INSTANTIATE_TEST_SUITE_P(Shards, CrashShards, ::testing::Range(0, kShards));

TEST_F(CrashRun, TerminationDuringTheChangeLetsItFinishFirst) {
    const long changes = changes_in_a_whole_run();
    const std::vector<std::uint8_t> changed = file_bytes(register_path());
    for (const char* action : {"term", "hup"}) {
        for (long at = 2; at < changes; at += std::max(1L, changes / 4)) {
            SCOPED_TRACE(std::string(action) + " at change " + std::to_string(at));
            restore_original();
            const int signal = std::string(action) == "term" ? SIGTERM : SIGHUP;
            EXPECT_EQ(run({"VELKOR_FAULT_AT=" + std::to_string(at),
                           std::string("VELKOR_FAULT_ACTION=") + action}),
                      128 + signal);
            EXPECT_EQ(file_bytes(register_path()), changed);
            EXPECT_FALSE(fs::exists(register_path() + ".new"));
        }
    }
}

}  // namespace
}  // namespace velkor
