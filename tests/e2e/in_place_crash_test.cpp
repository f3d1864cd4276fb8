#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/memory_file.h"
#include "platform/rollback_journal.h"
#include "support/fixture_files.h"
#include "support/register_fixture.h"
#include "support/scripted_run.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;
using testing::Script;
using Bytes = std::vector<std::uint8_t>;

// The menu bar is told by its Analysis menu.
const Script kQuit = {{"Analysis", {"1"}}, {"Save register file", {"q"}}};

Script then_quit(Script steps) {
    steps.insert(steps.end(), kQuit.begin(), kQuit.end());
    return steps;
}

// Validation first, so that the register is sound before the change.
const Script kValidate = {
    {"Analysis", {"1"}},
    {"Save register file", {"v"}},
    {"backup copy of the VELKOR.REG", {"\r"}},
    {"Totals", {" "}, "Please wait"},
};

// Set 1, Rent, with its line for the landlord, kept monthly.
const Script kRentSet = {
    {"Analysis", {"\x1bs"}},
    {"Standard Transactions Set Title", {"Rent\r"}},
    {" 1 Rent",
     {"\x1b"
      "a"}},
    {"Account: ", {"Checking\r"}},
    {"Payee: ", {"Landlord\r"}},
    {"Expense Category: ", {"rent\r"}},
    {"Check Number: ", {"\r"}},
    {"Amount: $", {"1100\r"}},
    {"Comment: ", {"\r"}},
    {"Std 1", {"\x1b"}, "Comment: "},
    {"Add to Set", {"\tm\r"}},
    {"Monthly", {"\x1b"}},
};

Script prepared(std::vector<Script> parts) {
    Script steps;
    for (const Script& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return then_quit(steps);
}

// One change of the register in place, as the user makes it, from the menu
// bar back to the menu bar and out.
struct InPlaceChange {
    const char* name;
    Script prepare;  // run first without faults
    Script change;
};

const std::vector<InPlaceChange>& in_place_changes() {
    static const std::vector<InPlaceChange> changes = {
        {"EditorWriteBack", prepared({kValidate}),
         then_quit({
             {"Analysis", {"\x1bv"}},
             {"Transaction Search Criteria", {"\t\t\t\t\t1/1/2026\r"}},
             {"First date: Jan 1, 2026", {"\x1bg"}},
             {"Number of transactions: 3", {"\r"}},
             {"Edit Transactions", {"\t\t\t\t\t\t\r"}},
             {"Enter the amount", {"\x15", "30\r"}},
             {"30.00", {"\x1b"}, "Enter the amount"},
             {"Transaction Search Criteria", {"\x1b"}},
         })},
        {"EntryWriteBackThenSave", prepared({kValidate}),
         then_quit({
             {"Analysis",
              {"\x1b"
               "e"}},
             {"Account: Checking", {"\r"}},
             {"Date: ", {"3/10/26\r"}},
             {"Payee: ", {"Corner Market\r"}},
             {"Expense Category: ", {"gro\r"}},
             {"Check Number: ", {"\r"}},
             {"Amount: $", {"12.50\r"}},
             {"Comment: ", {"milk\r"}},
             {"Account: Checking", {"\x1b"}, "Comment: "},
             {"Analysis", {"1"}},
             {"Save register file", {"s"}},
         })},
        {"ReconciliationAccepted", prepared({kValidate}),
         then_quit({
             {"Analysis", {"\x1br"}},
             {"Which Account", {"Checking\r"}},
             {"Beginning Balance:   $1500.00", {"\t\t4475\r"}},
             {"Ending Balance:   $4475.00", {"2/28/26\r"}},
             {"Confirmation String: EndFeb", {"\x1bg"}},
             {"Corner Market", {"\r"}},
             {"Your:  $1475.00", {"\r"}},
             {"Statement balance matches", {"\x1b"}},
             {"CONGRATULATIONS", {" "}},
         })},
        {"StandardSetRecorded", prepared({kValidate, kRentSet}),
         then_quit({
             {"Analysis", {"\x1bs"}},
             {" 1 Rent",
              {"\x1b"
               "u"}},
             {"Default date for this block", {"3/3/26\r"}},
             {"Landlord", {"\x1b"}},
             {"Record them on disk.", {"r"}},
             {"3/3/26", {"\x1b"}, "Record them on disk."},
         })},
    };
    return changes;
}

// The real program over a copy of the 2026 fixture register made sound by
// a first run (and given what the change needs), in a scratch directory.
class InPlaceRun : public ::testing::Test {
  protected:
    void prepare(const Script& steps) {
#ifndef VELKOR_FAULT_INJECTION
        GTEST_SKIP() << "needs a build with VELKOR_FAULT_INJECTION";
#endif
        char pattern[] = "/tmp/velkor-e2e-inplace-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        testing::copy_fixture("calendar-2026.reg", register_path());
        ASSERT_EQ(run(steps), 0);
        ASSERT_EQ(testing::check_status(dir_, testing::day_in_2026_registers()), 0);
        before_ = file_bytes(register_path());
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    std::string register_path() const { return dir_ + "/VELKOR.REG"; }
    std::string journal_path() const { return register_path() + ".undo"; }

    // The pauses' sleeping is skipped: the file changes are the same.
    int run(const Script& steps, std::vector<std::string> env = {}) const {
        env.push_back("VELKOR_PAUSES=0");
        return testing::run_script(dir_, testing::day_in_2026_registers(), steps, env);
    }
    long changes_in(const Script& steps) const {
        return testing::changes_in_script(dir_, testing::day_in_2026_registers(), steps,
                                          {"VELKOR_PAUSES=0"});
    }

    void restore_before() const {
        fs::remove(journal_path());
        std::ofstream(register_path(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(before_.data()),
                   static_cast<std::streamsize>(before_.size()));
    }

    // The register as the next opening will find it: a journal left beside
    // it played back.
    Bytes as_opened() const {
        Bytes bytes = file_bytes(register_path());
        RollbackJournal journal;
        if (read_journal(journal_path(), static_cast<std::int64_t>(bytes.size()), journal) !=
            JournalFound::Complete)
            return bytes;
        MemoryFile copy(bytes);
        EXPECT_TRUE(play_back(journal, copy));
        return Bytes(copy.bytes().begin(), copy.bytes().end());
    }

    std::string dir_;
    Bytes before_;
};

// The real program making each change, stopped by the fault layer of a test
// build at each of the change's file-system changes (killed before it or
// part-way through a write, or sent a termination or hang-up signal): the register left behind,
// once a journal beside it is played back, is always one the program wrote whole, in the order it
// wrote them, and `velkor check` finds it sound.
class InPlaceCrashRun : public InPlaceRun, public ::testing::WithParamInterface<InPlaceChange> {
  protected:
    void SetUp() override { prepare(GetParam().prepare); }

    // The states seen, in the order first seen; each new one must come after
    // those already seen. Answers false for one seen again out of order.
    bool note_state(const Bytes& state) {
        const auto found = std::find(states_.begin(), states_.end(), state);
        if (found == states_.end()) {
            states_.push_back(state);
            return true;
        }
        return found == states_.end() - 1;
    }

    std::vector<Bytes> states_;
};

TEST_P(InPlaceCrashRun, StoppedAtAnyChangeTheRegisterIsOneItWroteWhole) {
    const InPlaceChange& change = GetParam();
    const long changes = changes_in(change.change);
    ASSERT_GT(changes, 0);
    const Bytes after = file_bytes(register_path());
    ASSERT_NE(after, before_);
    EXPECT_FALSE(fs::exists(journal_path()));
    EXPECT_EQ(testing::check_status(dir_, testing::day_in_2026_registers()), 0);

    states_.push_back(before_);
    int torn = 0, with_journal = 0;
    bool reopened = false;
    // Killed before each change, or part-way through it when it is a write.
    for (long at = 1; at <= changes; ++at) {
        for (const char* action : {"kill", "tear"}) {
            SCOPED_TRACE(std::string(action) + " at change " + std::to_string(at) + " of " +
                         std::to_string(changes));
            restore_before();
            EXPECT_EQ(run(change.change, {"VELKOR_FAULT_AT=" + std::to_string(at),
                                          std::string("VELKOR_FAULT_ACTION=") + action}),
                      -1);
            const bool journal_left = fs::exists(journal_path());
            with_journal += journal_left ? 1 : 0;
            const int check = testing::check_status(dir_, testing::day_in_2026_registers());
            EXPECT_EQ(check, 0);
            torn += check == 0 ? 0 : 1;
            const Bytes state = as_opened();
            EXPECT_TRUE(note_state(state));
            // The program itself plays the journal back when it opens the register.
            if (journal_left && !reopened) {
                reopened = true;
                EXPECT_EQ(run(kQuit), 0);
                EXPECT_EQ(file_bytes(register_path()), state);
                EXPECT_FALSE(fs::exists(journal_path()));
            }
        }
    }
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(note_state(after));
    std::printf(
        "%s: %ld changes, killed and torn at each: %d stops left a journal, %zu "
        "registers seen\n",
        change.name, changes, with_journal, states_.size());

    // A termination or hang-up signal at any change ends the program after
    // the change, with the register whole.
    const long stride = std::max(1L, changes / 3);
    for (const char* action : {"term", "hup"}) {
        for (long at = 1; at <= changes; at += stride) {
            SCOPED_TRACE(std::string(action) + " at change " + std::to_string(at));
            restore_before();
            run(change.change, {"VELKOR_FAULT_AT=" + std::to_string(at),
                                std::string("VELKOR_FAULT_ACTION=") + action});
            EXPECT_FALSE(fs::exists(journal_path()));
            EXPECT_EQ(testing::check_status(dir_, testing::day_in_2026_registers()), 0);
            const Bytes now = file_bytes(register_path());
            EXPECT_NE(std::find(states_.begin(), states_.end(), now), states_.end());
        }
    }
}

// The program stopped while it plays back the journal of a change that did
// not end, at each of its file-system changes: the next opening finishes the
// playback and the register is the one before the change.
class PlaybackCrashRun : public InPlaceRun {
  protected:
    void SetUp() override { prepare(in_place_changes()[0].prepare); }
};

TEST_F(PlaybackCrashRun, StoppedWhilePlayingBackTheJournalTheNextOpeningFinishesIt) {
    const Script& change = in_place_changes()[0].change;
    const long changes = changes_in(change);
    ASSERT_GT(changes, 0);
    // The last stop that leaves the register written over and its journal.
    Bytes torn, journal;
    for (long at = changes; at >= 1 && torn.empty(); --at) {
        restore_before();
        run(change, {"VELKOR_FAULT_AT=" + std::to_string(at), "VELKOR_FAULT_ACTION=kill"});
        if (fs::exists(journal_path()) && file_bytes(register_path()) != before_) {
            torn = file_bytes(register_path());
            journal = file_bytes(journal_path());
        }
    }
    ASSERT_FALSE(torn.empty());
    const auto leave_torn = [&] {
        std::ofstream(register_path(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(torn.data()),
                   static_cast<std::streamsize>(torn.size()));
        std::ofstream(journal_path(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(journal.data()),
                   static_cast<std::streamsize>(journal.size()));
    };
    leave_torn();
    const long opening = changes_in(kQuit);
    ASSERT_GE(opening, 2);  // the register written back and flushed at least
    EXPECT_EQ(file_bytes(register_path()), before_);
    for (long at = 1; at <= opening; ++at) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of the opening");
        leave_torn();
        EXPECT_EQ(run(kQuit, {"VELKOR_FAULT_AT=" + std::to_string(at), "VELKOR_FAULT_ACTION=kill"}),
                  -1);
        EXPECT_EQ(testing::check_status(dir_, testing::day_in_2026_registers()), 0);
        EXPECT_EQ(run(kQuit), 0);
        EXPECT_EQ(file_bytes(register_path()), before_);
        EXPECT_FALSE(fs::exists(journal_path()));
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, InPlaceCrashRun, ::testing::ValuesIn(in_place_changes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor
