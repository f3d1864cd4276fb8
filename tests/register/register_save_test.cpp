#include "register/register_save.h"

#include <gtest/gtest.h>

#include "platform/file_faults.h"
#include "register/atomic_change.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "small_register.h"

namespace velkor {
namespace {

class RegisterSaveTest : public SmallRegisterTest {
  protected:
    // The byte ranges where the file now differs from how it was built.
    std::vector<std::pair<std::size_t, std::size_t>> changed_ranges() const {
        const std::vector<std::uint8_t> after = file_bytes(path());
        // The loop below stops at the shorter length, so a file that grew or shrank has to be
        // caught here.
        EXPECT_EQ(after.size(), before_.size());
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        for (std::size_t i = 0; i < std::min(after.size(), before_.size()); ++i) {
            if (after[i] == before_[i]) continue;
            // Neighbouring bytes are joined into one half-open range. Changes at 4, 5 and 9 give
            // {4, 6} and {9, 10}.
            if (!ranges.empty() && ranges.back().second == i) {
                ranges.back().second = i + 1;
            } else {
                ranges.emplace_back(i, i + 1);
            }
        }
        return ranges;
    }

    static bool within(const std::vector<std::pair<std::size_t, std::size_t>>& ranges,
                       std::size_t start, std::size_t size) {
        for (const auto& [from, to] : ranges)
            if (from < start || to > start + size) return false;
        // No ranges at all counts as a failure; otherwise a save that wrote nothing would pass.
        return !ranges.empty();
    }
};

TEST_F(RegisterSaveTest, NothingChangedLeavesTheBytesAlone) {
    build();
    EXPECT_TRUE(save_changes());
    EXPECT_TRUE(close_register());
    EXPECT_FALSE(ledger().file_open);
    EXPECT_FALSE(register_file().is_open());
    EXPECT_EQ(file_bytes(path()), before_);
    EXPECT_TRUE(reports().empty());
    // The first close already released the file, so a second one returns false.
    EXPECT_FALSE(close_register());  // nothing left to close
}

TEST_F(RegisterSaveTest, ChangedAccountIsWrittenAtItsOffsetOnly) {
    build();
    Account& account = ledger().accounts[checking_];
    account.confirmed_balance = 123456;
    account.changed = true;
    EXPECT_TRUE(save_changes());
    EXPECT_FALSE(account.changed);
    const auto ranges = changed_ranges();
    EXPECT_TRUE(within(ranges, account_offset(checking_), kAccountSize));
}

TEST_F(RegisterSaveTest, ChangedCategoryIsWrittenWithItsAnnualActual) {
    build();
    Category& food = ledger().expenses[food_];
    // Only the months are set. The annual figure at byte 114 is worked out on writing, as 5000 +
    // 2500 = 7500.
    food.amounts[kActualBase + 3] = 5000;
    food.amounts[kActualBase + 4] = 2500;
    food.changed = true;
    EXPECT_TRUE(close_register());
    const auto ranges = changed_ranges();
    const std::int32_t offset = expense_offset(food_);
    EXPECT_TRUE(within(ranges, offset, kCategorySize));
    const std::vector<std::uint8_t> after = file_bytes(path());
    // Puts the little-endian value together by hand, independently of the codec.
    const std::int32_t annual = after[offset + 114] | after[offset + 115] << 8 |
                                after[offset + 116] << 16 | after[offset + 117] << 24;
    EXPECT_EQ(annual, 7500);
}

TEST_F(RegisterSaveTest, MarkedHeaderIsWrittenAndUnmarked) {
    build();
    ledger().header.record_count += 1;
    ledger().header_changed = true;
    EXPECT_TRUE(save_changes());
    EXPECT_FALSE(ledger().header_changed);
    // The record count is the header's first two-byte field, so nothing beyond byte 1 may differ.
    EXPECT_TRUE(within(changed_ranges(), 0, 2));
}

TEST_F(RegisterSaveTest, ReadOnlyRegisterWritesNothingWhenClosed) {
    build();
    ledger().read_only = true;
    ledger().accounts[checking_].confirmed_balance = 99;
    ledger().accounts[checking_].changed = true;
    ledger().header_changed = true;
    // Saving reports success although the marked changes are not written, and closing does not
    // write them either.
    EXPECT_TRUE(save_changes());
    EXPECT_TRUE(close_register());
    EXPECT_EQ(file_bytes(path()), before_);
}

// A save whose n-th change of the file fails (only that change, or that one
// and every later one), for every n, reports it and keeps marked what it could
// not write: the next save then leaves the file as a save without faults does.
// After two failed writes the register is no longer written to at all. The
// same through the journal, its own changes included, and no journal is left.
class FailedSaveTest : public RegisterSaveTest, public ::testing::WithParamInterface<bool> {
  protected:
    void build_and_change() {
        build();
        if (GetParam()) open_for_writing();
        change_tables();
    }
};

TEST_P(FailedSaveTest, AFailedSaveIsReportedAndCompletedByTheNext) {
    build_and_change();
    arm_file_fault(0);
    ASSERT_TRUE(save_changes());
    const long changes = file_changes_counted();
    const std::vector<std::uint8_t> saved = file_bytes(path());
    ASSERT_NE(saved, before_);
    for (long at = 1; at <= changes; ++at) {
        for (const FaultAction action : {FaultAction::Fail, FaultAction::FailOnwards}) {
            SCOPED_TRACE("change " + std::to_string(at) +
                         (action == FaultAction::Fail ? " fails" : " and every later one fail"));
            reset_file_state();
            build_and_change();
            reports().clear();
            arm_file_fault(at, action);
            EXPECT_FALSE(save_changes());
            disarm_file_faults();
            EXPECT_FALSE(reports().empty());
            if (action == FaultAction::FailOnwards && at < changes) {
                // A second failed write: the register is no longer written
                // to, as the report tells the user.
                EXPECT_TRUE(ledger().read_only);
                continue;
            }
            EXPECT_TRUE(save_changes());
            EXPECT_EQ(file_bytes(path()), saved);
            EXPECT_FALSE(std::filesystem::exists(journal_path_for(path())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StraightAndJournalled, FailedSaveTest, ::testing::Bool());

}  // namespace
}  // namespace velkor
