#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_faults.h"
#include "register/carry_over.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "register_screens/limits_change.h"
#include "register_screens/register_creation.h"
#include "support/files_fixture.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "values/calendar.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

struct Operation {
    const char* name;
    KeyScript keys;
    std::function<void()> run;
    bool leaves_no_register_on_failure = false;
};

void PrintTo(const Operation& op, std::ostream* out) { *out << op.name; }

void carry_into_1992() {
    const CarryOverCounts counts = carry_over_counts();
    PlaceMap places(static_cast<std::size_t>(counts.to_carry) + 1);
    carry_over_register(1992, BudgetChoice::LastActual, true, counts, places);
}

std::vector<Operation> operations() {
    return {
        {"limits change", KeyScript().press(key::Enter).type("y250\r20\r").alt('G').type(" "),
         change_limits},
        {"limits change moving records down",
         KeyScript().press(key::Enter).type("y50\r").alt('G').type(" "), change_limits},
        {"carry-over", KeyScript().type(" "), carry_into_1992},
        {"validation", KeyScript().type(" "), validate_register_file},
        {"new register over the loaded one",
         KeyScript().type("y 2000\rjan\r").alt('G').type("y").alt('G').type("y "), new_register,
         true},
    };
}

// Each operation run with the n-th change of the file system failing (only
// that change, or that one and every later one: a disk that stays full), for
// every n up to the number of changes it makes: VELKOR.REG afterwards holds
// either the old register byte for byte, with the failure shown and the old
// register (or none) loaded, or the complete result of a run without faults.
class WholesaleFaultsTest : public FilesTest, public ::testing::WithParamInterface<Operation> {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        old_today_ = set_today_source([] { return CivilDate{1991, 12, 20}; });
    }
    void TearDown() override {
        disarm_file_faults();
        set_today_source(old_today_);
        FilesTest::TearDown();
    }

    // Checking and Food, 1991: paid and unconfirmed payments over the year,
    // some with comments, and one dated in 1992.
    void build() {
        close_test_register();
        fs::remove("VELKOR.REG");
        reset_file_state();
        RegisterBuilder builder("VELKOR.REG", RegisterLimits{60, 6, 4, 12}, 1991, 0);
        const int checking = builder.add_account("Checking");
        const int food = builder.add_expense("Food");
        for (int i = 0; i < 9; ++i) {
            Xact x;
            x.amount = 100 * (i + 1);
            x.account = static_cast<std::int16_t>(checking);
            x.category = static_cast<std::int16_t>(food);
            x.kind = 4;  // payment
            x.date = date_encode(i == 8 ? 1992 : 1991, 1 + (i * 5) % 12, 2 + i);
            x.payee = fit("Payee " + std::to_string(i), 20);
            x.confirmation = i % 3 == 0 ? "      " : "ok    ";
            builder.add_xact(x, i % 4 == 0 ? "note " + std::to_string(i) : "");
        }
        builder.finish();
        reports().clear();
    }

    // Runs the operation with the fault armed at `at` (0: none); answers the
    // number of changes it made.
    long run(const Operation& op, long at, FaultAction action = FaultAction::Fail) {
        build();
        ScreenAtWaits keys(screen_, op.keys.strokes, false);
        arm_file_fault(at, action);
        op.run();
        const long made = file_changes_counted();
        disarm_file_faults();
        could_not_shown_ = keys.first_wait_showing("Could not") >= 0;
        return made;
    }

    // The register before the operation and after a run of it without faults
    // (closed), and the number of changes that run made.
    struct Outcomes {
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> complete;
        long changes = 0;
    };
    Outcomes run_without_faults(const Operation& op) {
        build();
        close_test_register();
        Outcomes outcomes;
        outcomes.before = file_bytes("VELKOR.REG");
        outcomes.changes = run(op, 0);
        EXPECT_TRUE(close_register());
        outcomes.complete = file_bytes("VELKOR.REG");
        return outcomes;
    }

    bool failure_shown() const {
        for (const auto& [kind, text] : reports())
            if (kind != ReportKind::Message) return true;
        return could_not_shown_;
    }

    testing::ScreenHarness screen_{false};
    TodaySource old_today_ = nullptr;
    bool could_not_shown_ = false;
};

TEST_P(WholesaleFaultsTest, EveryFailedChangeLeavesTheOldRegisterOrTheWholeNewOne) {
    {
        const Operation& op = GetParam();
        const auto [before, complete, changes] = run_without_faults(op);
        ASSERT_NE(complete, before);
        ASSERT_GT(changes, 3);
        int kept = 0;
        for (long at = 1; at <= changes; ++at) {
            for (const FaultAction action : {FaultAction::Fail, FaultAction::FailOnwards}) {
                SCOPED_TRACE(
                    "change " + std::to_string(at) + " of " + std::to_string(changes) +
                    (action == FaultAction::Fail ? " fails" : " and every later one fail"));
                run(op, at, action);
                EXPECT_FALSE(fs::exists("VELKOR.REG.new"));
                EXPECT_TRUE(failure_shown());
                // The change ends at its first failure: no run of reports about
                // half-moved data follows it. On a disk that stays full the
                // write after the failed one fails too: two failed writes, the
                // notice that the register is no longer written, the failed
                // flush and the outcome.
                EXPECT_LE(reports().size(), action == FaultAction::Fail ? 3u : 5u)
                    << reports().back().second;
                const std::vector<std::uint8_t> now = file_bytes("VELKOR.REG");
                if (now == before) {
                    ++kept;
                    // The register loaded is the old one: closing it writes nothing.
                    EXPECT_EQ(ledger().file_open, !op.leaves_no_register_on_failure);
                    if (ledger().file_open) {
                        EXPECT_TRUE(close_register());
                    }
                    EXPECT_EQ(file_bytes("VELKOR.REG"), before);
                } else {
                    if (ledger().file_open) {
                        EXPECT_TRUE(close_register());
                    }
                    EXPECT_EQ(file_bytes("VELKOR.REG"), complete);
                }
            }
        }
        EXPECT_GT(kept, 0);
    }
}

// Each operation in a child process killed part-way through its n-th change
// (a write torn after half its bytes, any other change before it is made),
// for every n: VELKOR.REG afterwards is the old register byte for byte or
// the whole new one.
TEST_P(WholesaleFaultsTest, ATornChangeLeavesTheOldRegisterOrTheWholeNewOne) {
    const Operation& op = GetParam();
    const auto [before, complete, changes] = run_without_faults(op);
    int kept = 0, whole = 0;
    for (long at = 1; at <= changes; ++at) {
        SCOPED_TRACE("change " + std::to_string(at) + " of " + std::to_string(changes));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            run(op, at, FaultAction::Tear);
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const std::vector<std::uint8_t> now = file_bytes("VELKOR.REG");
        if (now == before) {
            ++kept;
        } else {
            EXPECT_EQ(now, complete);
            ++whole;
        }
        fs::remove("VELKOR.REG.new");
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(whole, 0);
}

INSTANTIATE_TEST_SUITE_P(Operations, WholesaleFaultsTest, ::testing::ValuesIn(operations()),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace velkor
